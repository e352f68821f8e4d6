/*
 * Formats a file size for display and picks the line number or macro name out of a build message.
 * Both readers cut the line at MessageEnd and take the last bracketed number before it, so a
 * number in the message's own text is not mistaken for the line number.
 */
#include "workspace/StatusText.h"

#include <climits>

namespace qx {

QString FormatFileSize(qint64 bytes) {
    const QString digits = QString::number(bytes);
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype fromRight = digits.size() - i;
        // The digit test keeps a blank from following a minus sign: -123 stays as it is.
        if (i > 0 && fromRight % 3 == 0 && digits.at(i - 1).isDigit())
            out.append(u' ');
        out.append(digits.at(i));
    }
    return QStringLiteral("Размер: ") + out;
}

namespace {

// Position of the "(" of the last "(digits)" group in line[0, end), or -1.
qsizetype LastNumberGroup(const QString& line, qsizetype end, qsizetype& digitsFrom, qsizetype& digitsTo) {
    if (end <= 0)
        return -1;
    // lastIndexOf with a negative start searches from the end, so the loop stops at 0.
    for (qsizetype close = line.lastIndexOf(u')', end - 1); close > 0; close = line.lastIndexOf(u')', close - 1)) {
        qsizetype open = close - 1;
        while (open >= 0 && line.at(open).isDigit())
            --open;
        // At least one digit must stand between the brackets, so "()" and "(x)" are passed over
        // and the search goes on to the left.
        if (open >= 0 && open < close - 1 && line.at(open) == u'(') {
            digitsFrom = open + 1;
            digitsTo = close;
            return open;
        }
    }
    return -1;
}

qsizetype MessageEnd(const QString& line) {
    const qsizetype colon = line.indexOf(QLatin1String(" : "));
    return colon >= 0 ? colon : line.size();
}

}  // namespace

bool MessageLineNumber(const QString& line, int& number) {
    qsizetype from = 0, to = 0;
    if (LastNumberGroup(line, MessageEnd(line), from, to) < 0)
        return false;
    bool ok = false;
    const qlonglong v = QStringView(line).mid(from, to - from).toLongLong(&ok);
    // A run too long for 64 bits clears ok and is clamped too, so the call still succeeds.
    number = (!ok || v > INT_MAX) ? INT_MAX : int(v);
    return true;
}

QString MessageMacroName(const QString& line) {
    qsizetype from = 0, to = 0;
    const qsizetype open = LastNumberGroup(line, MessageEnd(line), from, to);
    // With open = 4 the name is characters 1 to 3; with open at 0 or 1 no character is left for a
    // name.
    return open > 1 ? line.mid(1, open - 1) : QString();
}

}  // namespace qx
