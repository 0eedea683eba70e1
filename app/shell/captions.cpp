#include "app/shell/captions.h"

#include <QRegularExpression>

namespace velarin {

QStringList splitCaptionLines(const QString &caption)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = caption.split(lineBreak);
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
