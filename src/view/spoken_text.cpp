// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace testek::view {

namespace {

QString mapped(QStringView text, QStringView from, QStringView to)
{
    QString out;
    for (QChar c : text) {
        const qsizetype i = from.indexOf(c);
        if (i < 0)
            return {};
        out += to[i];
    }
    return out;
}

// How far a vertical position lies from a span; 0 inside it.
qreal distance(qreal y, qreal top, qreal height)
{
    if (y < top)
        return top - y;
    if (y > top + height)
        return y - top - height;
    return 0;
}

struct Placed {
    qsizetype pos = 0;
    QString text;
    bool attached = false; // joined to what goes before it, without a space
};

} // namespace

namespace {

// The units by their symbols, and their powers.
const std::vector<std::pair<QString, QString>> unitWords{
    {"mm", "milliméter"}, {"cm", "centiméter"}, {"dm", "deciméter"}, {"km", "kilométer"}, {"m", "méter"},
};

// The denominators of fractions, as their parts are named.
const std::vector<std::pair<QString, QString>> fractionWords{
    {"2", "ketted"}, {"3", "harmad"},  {"4", "negyed"},   {"5", "ötöd"},   {"6", "hatod"},
    {"7", "heted"},  {"8", "nyolcad"}, {"9", "kilenced"}, {"10", "tized"},
};

// How the reading of a written form goes, one row a form, applied in order:
// a pattern, what is said for it (\1 and \2 stand for its parts), and a
// quick test that every text the pattern matches passes. A pattern is
// compiled the first time it is tried, which costs far more than a match;
// a text that fails the test is passed by without it, so that reading the
// main screen compiles almost none of the table.
struct SpokenForm {
    QRegularExpression pattern;
    QString spoken;
    std::function<bool(const QString&)> mayMatch;
};

// A text that holds one of these.
std::function<bool(const QString&)> holding(const QStringList& needs)
{
    return [needs](const QString& text) {
        return std::any_of(needs.begin(), needs.end(), [&text](const QString& need) { return text.contains(need); });
    };
}

// A text where the symbol follows a digit, with or without a space.
std::function<bool(const QString&)> afterNumber(const QString& symbol)
{
    return [symbol](const QString& text) {
        for (qsizetype at = text.indexOf(symbol); at >= 0; at = text.indexOf(symbol, at + 1)) {
            if (at == 0)
                continue;
            const qsizetype before = text[at - 1] == u' ' && at > 1 ? at - 2 : at - 1;
            if (text[before].isDigit())
                return true;
        }
        return false;
    };
}

// A caption that is the symbol alone, spaces aside.
std::function<bool(const QString&)> alone(const QString& symbol)
{
    return [symbol](const QString& text) { return text.trimmed() == symbol; };
}

void addForm(std::vector<SpokenForm>& forms, const QString& pattern, const QString& spoken,
             std::function<bool(const QString&)> mayMatch)
{
    forms.push_back(
        {QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption), spoken, std::move(mayMatch)});
}

// The units, with their powers, after a number or on their own.
void addUnitForms(std::vector<SpokenForm>& forms)
{
    auto form = [&forms](const QString& pattern, const QString& spoken, std::function<bool(const QString&)> mayMatch) {
        addForm(forms, pattern, spoken, std::move(mayMatch));
    };
    auto wholeForm = [&form](const QString& symbol, const QString& spoken) {
        form(QStringLiteral("^\\s*(?:") + symbol + QStringLiteral(")\\s*$"), spoken, alone(symbol));
    };
    const QString notLetter = QStringLiteral("(?<![\\p{L}])");
    const QString end = QStringLiteral("(?![\\p{L}\\d])");
    // A unit with its power, written raised or not: "cm²", "dm3".
    for (const auto& [symbol, word] : unitWords) {
        form(notLetter + symbol + "(?:²|2)" + end, " négyzet" + word + " ", holding({symbol + "²", symbol + "2"}));
        form(notLetter + symbol + "(?:³|3)" + end, " köb" + word + " ", holding({symbol + "³", symbol + "3"}));
    }
    // A unit after a number, or on its own; "m" only after a number, where it
    // cannot be a letter of a formula.
    for (const auto& [symbol, word] : unitWords)
        if (symbol != u"m")
            form(notLetter + symbol + "(?![\\p{L}\\d-])", " " + word + " ", holding({symbol}));
    form(QStringLiteral("(\\d) ?m(?![\\p{L}\\d-])"), "\\1 méter ", afterNumber("m"));
    form(QStringLiteral("(\\d) ?l(?![\\p{L}\\d-])"), "\\1 liter ", afterNumber("l"));
    form(QStringLiteral("(\\d) ?dl(?![\\p{L}\\d-])"), "\\1 deciliter ", afterNumber("dl"));
    form(QStringLiteral("(\\d) ?ha(?![\\p{L}\\d-])"), "\\1 hektár ", afterNumber("ha"));
    wholeForm(QStringLiteral("l"), QStringLiteral("liter"));
    wholeForm(QStringLiteral("ha"), QStringLiteral("hektár"));
    wholeForm(QStringLiteral("kg"), QStringLiteral("kilogramm"));
    wholeForm(QStringLiteral("m"), QStringLiteral("méter"));
}

// Powers, indices, fractions, arrows, operators and the marks of a text.
void addSignForms(std::vector<SpokenForm>& forms)
{
    auto form = [&forms](const QString& pattern, const QString& spoken, std::function<bool(const QString&)> mayMatch) {
        addForm(forms, pattern, spoken, std::move(mayMatch));
    };
    // Powers of a letter or a number.
    form(QStringLiteral("²"), " négyzet ", holding({"²"}));
    form(QStringLiteral("³"), " köb ", holding({"³"}));
    // Indices: the base and the lateral surface, else the letter itself.
    form(QStringLiteral("ₐ"), " alap ", holding({"ₐ"}));
    form(QStringLiteral("ₚ"), " palást ", holding({"ₚ"}));
    // An edge named with its length between slashes: "a /5/".
    form(QStringLiteral("(?<![\\p{L}])([a-z])\\s*/(\\d+)/"), "\\1 egyenlő \\2", holding({"/"}));
    // Fractions: "6 2/5" is six and two fifths, "3/4" three quarters.
    for (const auto& [denominator, word] : fractionWords) {
        form("(\\d+) (\\d+)/" + denominator + "(?!\\d)", "\\1 egész \\2 " + word, holding({"/" + denominator}));
        form("(\\d+)/" + denominator + "(?!\\d)", "\\1 " + word, holding({"/" + denominator}));
    }
    // Arrows are left out; the buttons' ">>" and "<<" too.
    form(QStringLiteral("-+>"), ", ", holding({"->"}));
    form(QStringLiteral("<<|>>"), " ", holding({"<<", ">>"}));
    // A dash before a list item is a pause.
    form(QStringLiteral("(^|\\s)-{2,}\\s*"), "\\1", holding({"--"}));
    // Operators.
    form(QStringLiteral("[*·×]"), " szorozva ", holding({"*", "·", "×"}));
    form(QStringLiteral("="), " egyenlő ", holding({"="}));
    form(QStringLiteral("\\+"), " plusz ", holding({"+"}));
    form(QStringLiteral("(^|\\s)-(\\s)"), "\\1mínusz\\2", holding({"-"}));
    form(QStringLiteral("\\s/\\s*(?=\\d)"), " osztva ", holding({"/"}));
    // Other slashes stand for brackets: a pause.
    form(QStringLiteral("\\s*/\\s*"), ", ", holding({"/"}));
    // A run of dots or an ellipsis is a gap to fill: one pause.
    form(QStringLiteral("\\.{3,}|…+"), " … ", holding({"...", "…"}));
    // Subscripts and superscripts left: their plain letters and digits.
}

std::vector<SpokenForm> spokenForms()
{
    std::vector<SpokenForm> forms;
    addUnitForms(forms);
    addSignForms(forms);
    return forms;
}

// The text without the spaces before its stops: "a , b ." reads "a, b.".
QString withoutSpaceBeforeStops(const QString& text)
{
    static const QString stops = QStringLiteral(".,;:!?");
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && text[end].isSpace())
            ++end;
        if (end == i) {
            out += text[i++];
            continue;
        }
        if (end == text.size() || !stops.contains(text[end]))
            out += QStringView(text).mid(i, end - i);
        i = end;
    }
    return out;
}

} // namespace

QString spokenMaths(const QString& text)
{
    static const std::vector<SpokenForm> forms = spokenForms();
    // Raised and lowered characters that no row reads are read as their
    // plain characters, apart from what they follow.
    static const QString shifted = QStringLiteral("⁰¹⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁿⁱ₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₑₕᵢⱼₖₗₘₙₒᵣₛₜᵤᵥₓ");
    static const QString plain = QStringLiteral("01456789+-=()ni0123456789+-=()ehijklmnorstuvx");
    QString spoken;
    for (QChar c : text) {
        if (const qsizetype i = shifted.indexOf(c); i >= 0)
            spoken += u' ' + plain[i];
        else
            spoken += c;
    }
    for (const SpokenForm& form : forms)
        if (form.mayMatch(spoken))
            spoken.replace(form.pattern, form.spoken);
    static const QRegularExpression doubledPause(QStringLiteral(R"(([,.])(\s*,)+)"));
    static const QRegularExpression pauseAtEnds(QStringLiteral(R"(^[\s,]+|[\s,]+$)"));
    // The tidying patterns likewise only where their marks are.
    spoken = withoutSpaceBeforeStops(spoken.simplified());
    if (spoken.contains(u','))
        spoken.replace(doubledPause, QStringLiteral("\\1"));
    if (spoken.startsWith(u',') || spoken.endsWith(u','))
        spoken.replace(pauseAtEnds, QString());
    return spoken;
}

QString outOf(int count)
{
    // The suffix follows the vowels of the number's last word (három: -ból,
    // négy: -ből), the article its first sound (az egy, az öt, az ötven).
    static const QString backUnits = QStringLiteral("368"); // három, hat, nyolc
    static const QString backTens = QStringLiteral("2368"); // húsz, harminc, hatvan, nyolcvan
    const QString digits = QString::number(count);
    const bool back = count % 10 != 0    ? backUnits.contains(digits.back())
                      : count % 100 != 0 ? backTens.contains(digits[digits.size() - 2])
                                         : count == 100; // száz
    const bool vowel = count == 1 || (count >= 1000 && count < 2000) || digits.startsWith(u'5');
    return (vowel ? QStringLiteral("az ") : QStringLiteral("a ")) + digits
           + (back ? QStringLiteral("-ból") : QStringLiteral("-ből"));
}

QString superscripted(QStringView text)
{
    return mapped(text, u"0123456789+-=()ni", u"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁿⁱ");
}

QString subscripted(QStringView text)
{
    return mapped(text, u"0123456789+-=()aehijklmnoprstuvx", u"₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓ");
}

namespace {

// The caption line an overlay belongs to: the nearest to its middle, the
// lower one of two as near; -1 when the caption has no lines.
int nearestLine(qreal centre, const std::vector<CaptionLine>& lines)
{
    int line = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        const CaptionLine& l = lines[size_t(i)];
        if (line < 0
            || distance(centre, l.top, l.height)
                   <= distance(centre, lines[size_t(line)].top, lines[size_t(line)].height))
            line = i;
    }
    return line;
}

// Where in the caption an overlay over `l` is read: at the character its
// left edge stands over, never inside a word but before it.
qsizetype positionOnLine(const QString& caption, const CaptionLine& l, const QRectF& box)
{
    const int characters = int(l.xs.size()) - 1;
    int k = 0;
    while (k < characters && l.xs[size_t(k)] + (l.xs[size_t(k + 1)] - l.xs[size_t(k)]) / 2 < box.left())
        ++k;
    qsizetype pos = std::min<qsizetype>(l.start + k, caption.size());
    while (pos > l.start && pos < caption.size() && !caption[pos - 1].isSpace() && !caption[pos].isSpace())
        --pos;
    return pos;
}

// The overlay's text raised or lowered against what it follows, whose top
// and height are given, and attached to it; as it stands otherwise.
void shiftAgainst(Placed& p, const QRectF& box, qreal neighbourTop, qreal neighbourHeight)
{
    // Smaller than what it follows: raised when its foot stands clearly
    // higher, lowered when its top hangs clearly lower; as tall or taller:
    // by its middle.
    const qreal neighbourBottom = neighbourTop + neighbourHeight;
    const bool smaller = box.height() < neighbourHeight - 0.5;
    const qreal offset = box.center().y() - (neighbourTop + neighbourHeight / 2);
    const bool raised = smaller ? neighbourBottom - box.bottom() >= 0.15 * neighbourHeight
                                : -offset >= 0.3 * neighbourHeight;
    const bool lowered = smaller ? box.top() - neighbourTop >= 0.15 * neighbourHeight : offset >= 0.3 * neighbourHeight;
    if (raised == lowered)
        return;
    const QString shifted = raised ? superscripted(p.text) : p.text.size() <= 2 ? subscripted(p.text) : QString();
    if (!shifted.isEmpty()) {
        p.text = shifted;
        p.attached = true;
    }
}

// The overlays placed in the caption's text, in the order they are read,
// each raised or lowered against the line or an overlay just before it.
std::vector<Placed> placeOverlays(const QString& caption, const std::vector<CaptionLine>& lines,
                                  const std::vector<OverlayText>& overlays)
{
    std::vector<Placed> placed;
    std::vector<std::pair<int, QRectF>> previous; // line and box of the overlays placed so far
    for (const OverlayText& overlay : overlays) {
        const QString text = overlay.text.simplified();
        if (text.isEmpty())
            continue;
        const QRectF& box = overlay.box;
        const int line = nearestLine(box.center().y(), lines);
        Placed p{.pos = caption.size(), .text = text};
        qreal neighbourTop = box.top(), neighbourHeight = box.height();
        if (line >= 0) {
            const CaptionLine& l = lines[size_t(line)];
            p.pos = positionOnLine(caption, l, box);
            neighbourTop = l.top;
            neighbourHeight = l.height;
        }
        // An overlay touching one placed just before it is raised or lowered
        // against that one, else against the line.
        for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
            if (it->first == line && it->second.right() >= box.left() - 6 && it->second.bottom() > box.top()
                && it->second.top() < box.bottom()) {
                neighbourTop = it->second.top();
                neighbourHeight = it->second.height();
                break;
            }
        }
        shiftAgainst(p, box, neighbourTop, neighbourHeight);
        placed.push_back(p);
        previous.emplace_back(line, box);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.pos < b.pos; });
    return placed;
}

// The caption with the placed texts read in at their places: an attached
// one right after what it follows, the others as words of their own.
QString readIn(const QString& caption, const std::vector<Placed>& placed)
{
    QString out;
    auto emitUpTo = [&, next = size_t(0)](qsizetype pos) mutable {
        for (; next < placed.size() && placed[next].pos <= pos; ++next) {
            if (placed[next].attached) {
                while (!out.isEmpty() && out.back().isSpace())
                    out.chop(1);
                out += placed[next].text;
            } else {
                out += u' ' + placed[next].text + u' ';
            }
        }
    };
    for (qsizetype i = 0; i < caption.size(); ++i) {
        emitUpTo(i);
        out += caption[i];
    }
    emitUpTo(caption.size());
    return out;
}

} // namespace

QString spokenCaption(const QString& caption, const std::vector<CaptionLine>& lines, std::vector<OverlayText> overlays)
{
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const OverlayText& a, const OverlayText& b) { return a.box.left() < b.box.left(); });
    const std::vector<Placed> placed = placeOverlays(caption, lines, overlays);
    return withoutSpaceBeforeStops(readIn(caption, placed).simplified());
}

} // namespace testek::view
