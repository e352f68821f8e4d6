/*
 * Reads an integer by hand, in the order leading spaces, one sign, base prefix, digits.
 * TryStrToInt does the parsing and writes its result only on success; StrToInt wraps it and turns
 * failure into an exception.
 */
#include "platform/Convert.h"

#include "platform/Exceptions.h"

namespace qx {

bool TryStrToInt(const QString& text, int& value) {
    QStringView s(text);
    while (!s.isEmpty() && s.front() == u' ')
        s = s.mid(1);
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    int base = 10;
    if (s.startsWith(u'$')) {
        base = 16;
        s = s.mid(1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s = s.mid(2);
    }
    if (s.isEmpty())
        return false;
    qint64 v = 0;
    for (QChar c : s) {
        const int d = c.isDigit() ? c.digitValue()
                      : (base == 16 && c.toLower() >= u'a' && c.toLower() <= u'f') ? c.toLower().unicode() - 'a' + 10
                                                                                   : -1;
        if (d < 0 || d >= base)
            return false;
        v = v * base + d;
        // Checked after each digit, so v cannot overflow its 64 bits however long the text is.
        if (v > 0xFFFFFFFFLL)
            return false;
    }
    // Decimal text must fit a signed int, with -2147483648 allowed. Hexadecimal may use all 32
    // bits and wraps in the cast below: "$FFFFFFFF" gives -1.
    if (base == 10 && v > (negative ? 2147483648LL : 2147483647LL))
        return false;
    value = int(negative ? -v : v);
    return true;
}

int StrToInt(const QString& text) {
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

}  // namespace qx
