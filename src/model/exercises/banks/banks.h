// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace testek {

// Fifteen question records of one exercise topic, in bank order.
using QuestionBank = std::array<std::u16string_view, 15>;

namespace banks {
extern const QuestionBank cubeSurface;
extern const QuestionBank cuboidSurface;
extern const QuestionBank prismSurface;
extern const QuestionBank cylinderSurface;
extern const QuestionBank pyramidSurface;
extern const QuestionBank coneSurface;

extern const QuestionBank cubeVolume;
extern const QuestionBank cuboidVolume;
extern const QuestionBank prismVolume;
extern const QuestionBank cylinderVolume;
extern const QuestionBank pyramidVolume;
extern const QuestionBank coneVolume;

extern const QuestionBank lengthUnits;
extern const QuestionBank areaUnits;
extern const QuestionBank volumeUnits;
} // namespace banks

} // namespace testek
