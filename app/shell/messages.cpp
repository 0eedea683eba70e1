#include "app/shell/messages.h"

#include "app/shell/app_title.h"
#include "app/shell/captions.h"
#include "app/windowing/placement.h"
#include "results/cp1251.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

#include <optional>

namespace velarin {

namespace {

constexpr int kBoxMargin = 12;  // between the box's edge and its contents
constexpr int kTextToButton = 16;  // between the text and the OK button
constexpr int kIconToText = 12;
constexpr int kOkButtonMinWidth = 75;  // a standard dialog button
constexpr unsigned char kFullStopByte = 0x2E;

// The screen a box shows on: that of the window it belongs to, if any.
QScreen *screenFor(const QWidget *owner)
{
    if (owner && owner->screen())
        return owner->screen();
    return QGuiApplication::primaryScreen();
}

QLabel *stopIcon(QWidget *box)
{
    auto *icon = new QLabel(box);
    const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    icon->setPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    return icon;
}

}  // namespace

MessageText::MessageText(const QString &text, int maxWidth, QWidget *parent) : QTextEdit(parent)
{
    setObjectName(kMessageTextName);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);  // for Ctrl+C once selected
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
    const QFont font = QApplication::font("QMessageBoxLabel");
    setFont(font);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    setPlainText(text);

    // Measured on a document of its own: the view's document follows the
    // view's size, which is what is being worked out.
    QTextDocument measure;
    measure.setDefaultFont(font);
    measure.setDocumentMargin(0);
    measure.setDefaultTextOption(document()->defaultTextOption());
    measure.setPlainText(text);
    measure.setTextWidth(maxWidth);
    const int width = qMin(maxWidth, qCeil(measure.idealWidth()));
    measure.setTextWidth(width);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(width);
    setFixedSize(width, qCeil(measure.size().height()));
}

MessageBox::MessageBox(const QString &text, Icon icon, QWidget *parent)
    : DesignedWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                     Placement::centredEveryShowing()),
      m_text(withPlainLineBreaks(text)),
      m_icon(icon)
{
    setWindowTitle(currentApplicationTitle());
    setWindowModality(Qt::ApplicationModal);
    // Laid out at once: the box's size follows from its text.
    ensureDesign();
}

void MessageBox::buildDesign(MessageBoxControls &ui)
{
    const int wrapWidth = screenFor(parentWidget())->geometry().width() / 2;
    auto *content = new QHBoxLayout;
    content->setSpacing(kIconToText);
    if (m_icon == Icon::Stop)
        content->addWidget(stopIcon(this), 0, Qt::AlignTop);
    content->addWidget(new MessageText(m_text, wrapWidth, this), 0, Qt::AlignTop);

    ui.okButton = new QPushButton(QStringLiteral("OK"), this);
    ui.okButton->setMinimumWidth(kOkButtonMinWidth);
    ui.okButton->setDefault(true);
    connect(ui.okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin);
    layout->setSpacing(kTextToButton);
    layout->addLayout(content);
    layout->addWidget(ui.okButton, 0, Qt::AlignHCenter);
    layout->activate();
}

QWidget *MessageBox::firstFocus()
{
    return ui().okButton;
}

namespace {

// The window a box belongs to: the innermost modal window, whose handler
// shows it, else the active one. (The active window is what the focus
// says, and a window manager may have given the focus elsewhere.)
QWidget *ownerOfBox()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

}  // namespace

void showInformation(const QString &text)
{
    MessageBox box(text, MessageBox::Icon::None, ownerOfBox());
    box.setObjectName(kInformationMessageName);
    box.exec();
}

void showError(const QString &text)
{
    MessageBox box(errorBoxText(text), MessageBox::Icon::Stop, ownerOfBox());
    box.setObjectName(kErrorBoxName);
    box.exec();
}

QString errorBoxText(const QString &text)
{
    if (text.isEmpty())
        return text;
    // The last character, whole even when it is a surrogate pair.
    const qsizetype size = text.size();
    const bool pair = size >= 2 && text.at(size - 1).isLowSurrogate() && text.at(size - 2).isHighSurrogate();
    const char32_t last = pair ? QChar::surrogateToUcs4(text.at(size - 2), text.at(size - 1)) : text.back().unicode();
    const std::optional<char> byte = encodeCp1251Char(last);
    const bool sortsAfterFullStop = !byte || static_cast<unsigned char>(*byte) > kFullStopByte;
    return sortsAfterFullStop ? text + QLatin1Char('.') : text;
}

}  // namespace velarin
