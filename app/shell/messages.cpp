#include "app/shell/messages.h"

#include "app/look/captions.h"
#include "app/shell/app_title.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStringEncoder>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace velarin {

namespace {

constexpr int kBoxMargin = 12;  // between the box's edge and its contents
constexpr int kTextToButton = 16;  // between the text and the OK button
constexpr int kOkButtonMinWidth = 75;  // a standard dialog button
constexpr unsigned char kFullStopByte = 0x2E;

// The screen a box shows on: that of the window it belongs to, if any.
QScreen *ScreenFor(const QWidget *owner)
{
    if (owner && owner->screen())
        return owner->screen();
    return QGuiApplication::primaryScreen();
}

// Plain text laid out at most maxWidth wide, sized to what it needs. Lines
// break at word boundaries; a word longer than a line breaks where it must,
// so nothing is ever cut off at the side.
class WrappedText : public QWidget
{
public:
    WrappedText(QString text, int maxWidth, const QFont &font, QWidget *parent) : QWidget(parent)
    {
        setFont(font);
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setText(text);
        m_layout.setFont(font);
        m_layout.setTextOption(option);

        const int pitch = QFontMetrics(font).lineSpacing();
        qreal widest = 0;
        int lines = 0;
        m_layout.beginLayout();
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(maxWidth);
            line.setPosition(QPointF(0, lines * pitch));
            widest = std::max(widest, line.naturalTextWidth());
            ++lines;
        }
        m_layout.endLayout();
        m_size = QSize(qCeil(widest), lines * pitch);
        setFixedSize(m_size);
    }

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        m_layout.draw(&painter, QPointF(0, 0));
    }

private:
    QTextLayout m_layout;
    QSize m_size;
};

}  // namespace

InformationMessage::InformationMessage(const QString &text, QWidget *parent)
    : QDialog(parent), m_text(withPlainLineBreaks(text))
{
    setObjectName(kInformationMessageName);
    setWindowTitle(CurrentApplicationTitle());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);

    const int wrapWidth = ScreenFor(parent)->geometry().width() / 2;
    auto *message = new WrappedText(m_text, wrapWidth, QApplication::font("QMessageBoxLabel"), this);
    message->setObjectName(kInformationTextName);

    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setMinimumWidth(kOkButtonMinWidth);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin);
    layout->setSpacing(kTextToButton);
    layout->addWidget(message);
    layout->addWidget(m_okButton, 0, Qt::AlignHCenter);

    m_okButton->setFocus();
    centreOnScreen();
}

void InformationMessage::centreOnScreen()
{
    layout()->activate();
    adjustSize();
    const QRect screen = ScreenFor(parentWidget())->availableGeometry();
    move(screen.center() - QPoint(width() / 2, height() / 2));
}

void ShowInformation(const QString &text)
{
    InformationMessage box(text, QApplication::activeWindow());
    box.exec();
}

void ShowError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, CurrentApplicationTitle(), withPlainLineBreaks(ErrorBoxText(text)),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(kErrorBoxName);
    box.setTextFormat(Qt::PlainText);  // a file name like "<x>" is not markup
    // The text names the file that could not be made: the user may want to
    // select and copy it, which the classic style's boxes do not allow.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // a plain OK, as in every other box
    box.exec();
}

QString ErrorBoxText(const QString &text)
{
    if (text.isEmpty())
        return text;
    // The last character, whole even when it is a surrogate pair.
    const qsizetype size = text.size();
    const bool pair = size >= 2 && text.at(size - 1).isLowSurrogate() && text.at(size - 2).isHighSurrogate();
    const QStringView last = QStringView(text).right(pair ? 2 : 1);
    QStringEncoder toCp1251("windows-1251");
    const QByteArray bytes = toCp1251.encode(last);
    const bool sortsAfterFullStop =
        toCp1251.hasError() || bytes.isEmpty() || static_cast<unsigned char>(bytes.front()) > kFullStopByte;
    return sortsAfterFullStop ? text + QLatin1Char('.') : text;
}

}  // namespace velarin
