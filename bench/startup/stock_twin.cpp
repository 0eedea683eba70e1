// The stock twin: the program's main and test windows as a developer would
// write them with Qt's stock widgets alone, in the default style and font,
// the yardstick of the start-up comparison (compare.sh). Its contents are
// like the program's: on the main window the program's own picture,
// decoded from its PNG file as a stock program loads a picture, two push
// buttons where the discs are and the exit caption; on the test window,
// opened modally by the start button, a gradient background, a bold title,
// the instruction in a sunken panel with the twenty statements in a list
// of check boxes, a separator and five push buttons. Sizes and places are
// those of the program's design.

#include "bench/startup/measured_windows.h"
#include "test/statement_bank.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <memory>

namespace {

using namespace velarin::startup;
using namespace Qt::StringLiterals;

QSize toQSize(Extent size)
{
    return {size.width, size.height};
}

QPushButton *makeButton(QWidget *parent, const QString &caption, const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    return button;
}

QFont boldFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

// Green at the top, where the probe pixel is, down to red at the bottom.
void setGradientBackground(QWidget *window)
{
    QLinearGradient gradient(0, 2 * kTestWindowProbe.y, 0, window->height());
    gradient.setColorAt(0, QColor::fromRgb(kTestWindowProbeRgb));
    gradient.setColorAt(1, Qt::red);
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, gradient);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void openTestWindow(QWidget *parent)
{
    QDialog window(parent, Qt::Dialog | Qt::FramelessWindowHint);
    window.setFixedSize(toQSize(kTestWindowSize));
    setGradientBackground(&window);

    auto *title = new QLabel(u"ОКНО ТЕСТИРОВАНИЯ Velarin 1.0 "_s, &window);
    title->move(168, 24);
    QFont titleFont = boldFont(title);
    titleFont.setPixelSize(19);
    title->setFont(titleFont);

    auto *panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    panel->setGeometry(40, 64, 601, 305);
    auto *instruction = new QLabel(u"ИНСТРУКЦИЯ: внимательно читайте каждое из приведённых здесь утверждений\n"
                                   u"и отмечайте галочкой слева те из них, с которыми Вы в целом СОГЛАСНЫ"_s,
                                   panel);
    instruction->setGeometry(72, 16, 419, 26);
    auto *statements = new QListWidget(panel);
    statements->setGeometry(24, 64, 553, 217);
    for (const velarin::TStatement &statement : velarin::statementBank()) {
        auto *row = new QListWidgetItem(QString::fromStdString(statement.Text), statements);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
    }

    auto *separator = new QFrame(&window);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    separator->setGeometry(40, 432, 601, 9);

    for (QPushButton *command : {makeButton(&window, u"РЕЗУЛЬТАТЫ"_s, {144, 392, 97, 25}),
                                 makeButton(&window, u"О ПРОГРАММЕ"_s, {296, 392, 105, 25}),
                                 makeButton(&window, u"ВЫХОД"_s, {456, 392, 91, 25})})
        command->setFont(boldFont(command));
    makeButton(&window, u"Приобретите\nнастоящий детектор лжи!"_s, {368, 456, 153, 49});
    makeButton(&window, u"Узнайте всё о любви\nи красоте на нашем сайте"_s, {168, 456, 153, 49});

    statements->setFocus();
    window.exec();
}

std::unique_ptr<QWidget> makeMainWindow()
{
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setFixedSize(toQSize(kMainWindowSize));

    auto *picture = new QLabel(window.get());
    picture->setGeometry(-16, -24, 522, 380);
    picture->setPixmap(QPixmap(u":/art/main.png"_s));
    makeButton(window.get(), u"Информация"_s, {80, 216, 105, 97});
    QPushButton *start = makeButton(window.get(), u"Запуск"_s, {312, 216, 105, 97});
    QWidget *parent = window.get();
    QObject::connect(start, &QPushButton::clicked, parent, [parent] { openTestWindow(parent); });
    (new QLabel(u"ВЫХОД"_s, window.get()))->setGeometry(416, 16, 50, 16);
    return window;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const std::unique_ptr<QWidget> window = makeMainWindow();
    window->show();
    return application.exec();
}
