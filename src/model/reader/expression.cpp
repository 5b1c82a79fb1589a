// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/expression.h"

#include <cmath>

namespace testek::model::reader {

namespace {

// A recursive descent over the text, one rule a function; the first fault
// found ends the reading.
class Parser {
public:
    explicit Parser(QStringView text) : m_text(text) {}

    // An empty text is refused first; then sum() takes as much as it can. A fault met inside the
    // rules goes before any complaint about text left over, since that text is then just a result
    // of the early stop. Positions count from 0, the columns handed out from 1.
    Evaluation run()
    {
        skipSpaces();
        if (m_at == m_text.size())
            return failed(m_at, QStringLiteral("the expression is empty"));
        const double value = sum();
        if (!m_fault.isEmpty())
            return {std::nullopt, int(m_faultAt) + 1, m_fault};
        if (m_at < m_text.size()) {
            if (m_text[m_at] == u')')
                return failed(m_at, QStringLiteral("this \")\" closes no \"(\""));
            // Quotes a whole word or a single sign: for "2 abc" the message names abc, for "2 & 3"
            // just the &.
            qsizetype end = m_at + 1;
            while (m_text[m_at].isLetterOrNumber() && end < m_text.size() && m_text[end].isLetterOrNumber())
                ++end;
            return failed(m_at,
                          QStringLiteral("\"%1\" is no operator: + - * / ^").arg(m_text.sliced(m_at, end - m_at)));
        }
        return {value, 0, {}};
    }

private:
    Evaluation failed(qsizetype at, const QString& fault) { return {std::nullopt, int(at) + 1, fault}; }

    // Keeps the first fault and its place. What the callers report while they return through the
    // rules is dropped, so the message points at the cause.
    void fault(qsizetype at, const QString& message)
    {
        if (m_fault.isEmpty()) {
            m_fault = message;
            m_faultAt = at;
        }
    }
    bool failing() const { return !m_fault.isEmpty(); }

    void skipSpaces()
    {
        while (m_at < m_text.size() && m_text[m_at].isSpace())
            ++m_at;
    }
    // Takes `c` when it stands next.
    bool take(QChar c)
    {
        skipSpaces();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // Folds each product into the running value from the left: 10 - 4 - 3 goes 10, 6, 3. After a
    // fault the number means nothing; the loop stops and run() returns the fault instead.
    double sum()
    {
        double value = product();
        while (!failing()) {
            if (take(u'+'))
                value += product();
            else if (take(u'-'))
                value -= product();
            else
                break;
        }
        return value;
    }

    double product()
    {
        double value = signedPower();
        while (!failing()) {
            skipSpaces();
            // The sign's own position, taken after the spaces and before take() moves past it, so
            // a division by zero is reported at the "/" and not at the divisor.
            const qsizetype at = m_at;
            if (take(u'*')) {
                value *= signedPower();
            } else if (take(u'/')) {
                const double divisor = signedPower();
                if (divisor == 0 && !failing())
                    fault(at, QStringLiteral("division by zero"));
                // A divisor that failed comes back as a number too, so the division is skipped on
                // any fault.
                value = failing() ? 0 : value / divisor;
            } else {
                break;
            }
        }
        return value;
    }

    // A sign applies to the whole power after it, so -3^2 is -(3^2) = -9. The exponent is read by
    // this same rule, which makes 2^3^2 into 2^9 = 512 and lets an exponent carry a sign: 2^-1 is
    // 0,5.
    double signedPower()
    {
        if (take(u'-'))
            return -signedPower();
        if (take(u'+'))
            return signedPower();
        const double base = primary();
        if (!failing() && take(u'^'))
            return std::pow(base, signedPower());
        return base;
    }

    double primary()
    {
        skipSpaces();
        if (m_at == m_text.size()) {
            fault(m_at, QStringLiteral("the expression ends where a number is expected"));
            return 0;
        }
        const QChar c = m_text[m_at];
        if (c.isDigit())
            return number();
        if (c.isLetter())
            return name();
        if (c == u'(') {
            // Remembered so that a missing ")" is reported where its "(" stands, not at the end of
            // the text.
            const qsizetype open = m_at++;
            const double value = sum();
            if (!failing() && !take(u')'))
                fault(open, QStringLiteral("this \"(\" is not closed"));
            return value;
        }
        fault(m_at, QStringLiteral("a number is expected, not \"%1\"").arg(c));
        return 0;
    }

    // A comma belongs to the number when a digit follows it. Otherwise it stays unread: "12,"
    // gives 12, and run() then reports the comma.
    double number()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_text[m_at].isDigit())
            ++m_at;
        if (m_at + 1 < m_text.size() && m_text[m_at] == u',' && m_text[m_at + 1].isDigit()) {
            ++m_at;
            while (m_at < m_text.size() && m_text[m_at].isDigit())
                ++m_at;
        } else if (m_at + 1 < m_text.size() && m_text[m_at] == u'.' && m_text[m_at + 1].isDigit()) {
            fault(m_at, QStringLiteral("a decimal fraction is written with a comma"));
            return 0;
        }
        QString digits = m_text.sliced(start, m_at - start).toString();
        return digits.replace(u',', u'.').toDouble();
    }

    // Takes the longest run of letters, digits and underscores before comparing, so "pi2" is one
    // unknown name and not pi followed by 2.
    double name()
    {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && (m_text[m_at].isLetterOrNumber() || m_text[m_at] == u'_'))
            ++m_at;
        const QStringView word = m_text.sliced(start, m_at - start);
        if (word == u"pi")
            return pi;
        if (word == u"sqrt") {
            if (!take(u'(')) {
                fault(m_at, QStringLiteral("sqrt takes its number in parentheses: sqrt(…)"));
                return 0;
            }
            const qsizetype open = m_at - 1;
            const double value = sum();
            if (!failing() && !take(u')'))
                fault(open, QStringLiteral("this \"(\" is not closed"));
            if (!failing() && value < 0)
                fault(start, QStringLiteral("the square root of a negative number"));
            return failing() ? 0 : std::sqrt(value);
        }
        fault(start, QStringLiteral("\"%1\" is no name an expression knows: sqrt, pi").arg(word));
        return 0;
    }

    // A view, not a copy: the text must outlive the parser. evaluate() keeps to this by using its
    // parser within the one call.
    QStringView m_text;
    qsizetype m_at = 0;
    QString m_fault;
    qsizetype m_faultAt = 0;
};

} // namespace

Evaluation evaluate(QStringView expression)
{
    return Parser(expression).run();
}

} // namespace testek::model::reader
