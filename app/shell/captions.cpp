#include "app/shell/captions.h"

namespace velarin {

QStringList splitCaptionLines(const QString &caption)
{
    // Plain replacements, not a regular expression: the test window splits
    // its captions right after start-up, where loading the expression
    // engine would cost more memory than the window's own controls.
    QString plain = caption;
    plain.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = plain.split(QLatin1Char('\n'));
    // The text after the last break is a line only when it is not empty.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString withPlainLineBreaks(const QString &caption)
{
    return splitCaptionLines(caption).join(QLatin1Char('\n'));
}

}  // namespace velarin
