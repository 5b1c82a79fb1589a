// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/banks/banks.h"

namespace testek::banks {

// Units of length: menu Mértékegységek → Hosszúság.
const QuestionBank lengthUnits{
    u"Hány m 2 km?|2|200 m|2000 m|20 m|20000 m|2 m|",
    u"Hány dm 17 m 8 dm?|4|1078 dm|10078 dm|1780 dm|178 dm|17,8 dm|",
    u"Hány cm a 2/5 m?|4|50 cm|25 cm|2,5 cm|40 cm|400 cm|",
    u"204 dm hány mm?|4|204|2040|240|20400|2400|",
    u"15 cm hány mm?|3|15 mm|0,15 mm|150 mm|1500 mm|105 mm|",
    u"3 és fél km hány dm?|1|35000 dm|3500 dm|30500 dm|350 dm|350000 dm|",
    u"3 km 7 m és 13 m 8 dm összesen hány cm?|4|31378 cm|300910 cm|300208 cm|302080 cm|309010 cm|",
    u"5 km és 150 m 122 cm összesen hány mm?|3|51512200|515220|5151220|51512200|651220|",
    u"Mi a mértékegység? 30 dm=3000....|4|cm|dm|m|mm|km|",
    u"Mi a mértékegység? 3400 cm=340 ....|3|km|m|dm|mm|cm|",
    u"Mi a mértékegység? 107 km=107000 ……|1|m|cm|dm|mm|kg|",
    u"Hány dm-t kell elvenni 27 m-ből, hogy 6 2/5 m maradjon?|1|206 dm|2060 dm|2060 dm|nem lehet megoldani a feladatot|20600 dm|",
    u"12 cm-hez hány mm-t kell adni, hogy 1 és fél dm legyen?|4|300 mm|3 mm|0,3 mm|30 mm|nem lehet megoldani a feladatot|",
    u"37 és fél dm-hez hány cm-t kell adni, hogy 5720 mm legyen?|4|1970|nem lehet a feladatot megoldani|19700|197|19,7|",
    u"Melyik a nagyobb, és mennyivel? 12,3 dm vagy 2,34 m|2|2,34 m, 1,1 dm-rel|2,34 m, 11,1 dm-rel|12,3 dm, 1,1 dm-rel|2,34 m, 0,11 m-rel|egyenlők egymással|",
};

// Units of area: menu Mértékegységek → Terület.
const QuestionBank areaUnits{
    u"Melyik az igaz?|3|1 dm2=1000 cm2|1 dm2=10 cm2|1 dm2=100 cm2|10 dm2=100 cm2|10 dm2=1 cm2|",
    u"1 m2 hány dm2?|2|10|100|1000|0,1|0,01|",
    u"1 cm2 hány mm2?|2|10|100|1000|1|10000|",
    u"13 dm2 hány mm2?|4|1,3|1300|13000|130000|1300000|",
    u"2 és fél cm2 hány mm2?|1|250|25|2500|2,5|25000|",
    u"45000 mm2 hány cm2?|3|4500|45|450|405|4050|",
    u"Hány mm2-t kell hozzáadni 45 cm2-hez, hogy 5 dm2-t kapjunk?|4|45,5|40500|4550|45500|455|",
    u"Hány cm2-t kell hozzáadni 3 dm2-hez, hogy 402 cm2-t kapjunk?|1|102|10,2|10020|12|1020|",
    u"Hány km2 3/5 km2 és 2/4 km2 összegének a kétszerese?|1|2,2|22|220|0,22|20,2|",
    u"Hány cm2 a 2/8 m2?|4|250|200|2050|2500|25|",
    u"Mi a hiányzó mértékegység? 2 m2 7 dm2=20700 .....|2|dm2|cm2|mm2|nincs mértékegység|m2|",
    u"Mi a hiányzó mértékegység? fél ha 20 m2= 5002000 ....|2|cm2|dm2|mm2|m|ha|",
    u"Hány mm2-t kell elvenni 13 dm2-ből,hogy 1102 cm2-t kapjunk?|4|198|1980|1908|19800|198000|",
    u"3 egész 3/4 m2 hány cm2?|1|37500|3750|375|37,5|3,75|",
    u"Hány m2-t kell elvenni 1 km2-ből, hogy 53700 m2 maradjon?|2|9463|946300|94630|9,643|0,9463|",
};

// Units of volume: menu Mértékegységek → Térfogat.
const QuestionBank volumeUnits{
    u"1 dm3 hány cm3?|3|10|100|1000|10000|ugyanannyi|",
    u"Mivel egyenlő az 1 l ?|2|1 cm3|1 dm3|10 cm3|10 dm3|100 cm3|",
    u"1 m3 hány dm3?|4|1|10|100|1000|10000|",
    u"3 és fél cm3 hány mm3?|2|35|3500|350|3050|30500|",
    u"3 és fél l hány dm3?|1|3,5|35|350|3500|0,35|",
    u"25 l hány dm3?|1|2,5|25000|2500|250|25|",
    u"60 l hány cm3?|4|60|600|6000|60000|6|",
    u"0,5 l hány mm3?|3|500|5000|50000|500000|50|",
    u"Mi a hiányzó mértékegység? 15 dm3 = 15 .....|5|cm3|cm2|m|km|l|",
    u"Mi a hiányzó mértékegység? 15 l = 15000 ...|3|kg|km|cm3|dm3|m|",
    u"Hány cm3-t kell hozzáadni 6 dl-hez, hogy 1 l legyen?|3|4|40|400|4000|40000|",
    u"Hány dl-t kell elvenni 5 l-ből, hogy 3,6 dm3 maradjon?|1|14|140|1400|1,4|0,14|",
    u"Belefér-e egy 3 l-es edénybe 2 dm3 és 1300 cm3 víz?|5|igen, és még marad 300 cm3-nek hely;|igen, és még marad 30 cm3-nek hely;|nem, mert kifolyik belőle 30 cm3;|nem, mert kifolyik belőle 30 cm3;|nem, mert kifolyik belőle 300 cm3;|",
    u"Hány dl vizet kell önteni egy 2 l-es edénybe ahhoz, hogy tele legyen, ha már van benne 1/5 dm3 víz?|1|18|20|180|200|1,8|",
    u"Melyik a nagyobb és mennyivel? 3,6 l vagy 360 cm3|3|3,6 l, 400 cm3-rel|egyenlő egymással|3,6 l, 3240 cm3-rel|360 cm3, 4 cm3-rel|360 cm3, 3240 cm3-rel|",
};

} // namespace testek::banks
