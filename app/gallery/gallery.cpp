// The look kit on one window, in the program's classic look: scenes built
// like the program's windows (gradients, shadowed titles, framed panels,
// separators, picture buttons, the check list, the main picture with its
// round buttons, one of them focused, and the exit switch), then every
// picture of the program on its own.
//
// Usage: velarin_gallery [--screenshot FILE]
//   With --screenshot the window is saved to FILE once drawn and the
//   program ends.

#include "app/look/check_list.h"
#include "app/look/colours.h"
#include "app/look/exit_switch.h"
#include "app/look/fonts.h"
#include "app/look/framed_panel.h"
#include "app/look/gradient_background.h"
#include "app/look/picture_button.h"
#include "app/look/pictures.h"
#include "app/look/separator.h"
#include "app/look/shadow_label.h"
#include "app/shell/classic_look.h"
#include "app/shell/links.h"
#include "app/shell/shape.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWindow>

using namespace velarin;

namespace {

constexpr QSize kGallerySize{1240, 900};
constexpr int kMargin = 10;
constexpr QColor kConsultationBlue{13, 14, 255};

// Every picture, the icon too, is compiled in as a baked BMP file.
QPixmap art(const char *name)
{
    return loadPicture(QStringLiteral(":/art/%1.bmp").arg(QLatin1StringView(name)));
}

// A child area the size of a window's client area, with its own gradient.
QWidget *scene(QWidget *parent, const QRect &geometry, ColourRef start, ColourRef stop)
{
    auto *area = new QWidget(parent);
    area->setGeometry(geometry);
    auto *background = new GradientBackground(area);
    background->setStartColour(start);
    background->setStopColour(stop);
    return area;
}

ShadowLabel *title(QWidget *parent, QPoint at, const QString &caption, const QFont &font, ColourRef colour, int depth)
{
    auto *label = new ShadowLabel(caption, parent);
    label->setFont(font);
    label->setFontColour(colour);
    label->setShadowDepth(depth);
    label->move(at);
    return label;
}

QLabel *text(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font = windowFont())
{
    auto *label = new QLabel(caption, parent);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

PictureButton *button(QWidget *parent, const QRect &geometry, const QString &caption, const QPixmap &glyph = {},
                      int cells = 2)
{
    auto *button = new PictureButton(parent);
    button->setGeometry(geometry);
    button->setCaption(caption);
    if (!glyph.isNull()) {
        button->setGlyph(glyph);
        button->setNumGlyphs(cells);
    }
    return button;
}

void separator(QWidget *parent, const QRect &geometry)
{
    auto *bar = new Separator(parent);
    bar->setGeometry(geometry);
}

// Green to red, an aqua shadowed title, a raised/lowered panel holding an
// instruction and the check list, a separator and three default buttons.
void buildTestScene(QWidget *gallery)
{
    QWidget *area = scene(gallery, {kMargin, kMargin, 600, 330}, clGreen, clRed);
    title(area, {100, 12}, QStringLiteral("ОКНО ТЕСТИРОВАНИЯ Velarin 1.0 "), designFont(Typeface::msSansSerif, 19),
          clAqua, 3);

    auto *panel = new FramedPanel(area);
    panel->setGeometry(20, 48, 560, 196);
    panel->setOuterBevel(FramedPanel::Bevel::Raised);
    panel->setInnerBevel(FramedPanel::Bevel::Lowered);
    text(panel->client(), {24, 8, 510, 26},
         QStringLiteral("ИНСТРУКЦИЯ: внимательно читайте каждое из приведённых здесь утверждений\r\n"
                        "и отмечайте галочкой слева те из них, с которыми Вы в целом СОГЛАСНЫ"));
    auto *list = new CheckList(panel->client());
    list->setFont(windowFont());
    list->setGeometry(16, 44, 524, 137);
    list->setItems({QStringLiteral("Любовь с первого взгляда случается чаще, чем принято думать."),
                    QStringLiteral("Ревность всегда говорит о силе чувства."),
                    QStringLiteral("Противоположности притягиваются сильнее, чем похожие люди."),
                    QStringLiteral("Ссоры укрепляют отношения."),
                    QStringLiteral("Строка, которая не помещается в ширину списка и потому обрезается справа, "
                                   "без переноса & без обработки амперсанда"),
                    QStringLiteral("Шестая строка"), QStringLiteral("Седьмая строка")});
    list->setChecked(1, true);
    list->setChecked(3, true);
    list->setCurrentRow(1);

    separator(area, {20, 256, 560, 9});
    const QFont bold = designFont(Typeface::msSansSerif, 11, FontStyle::Bold);
    int x = 70;
    for (const auto &[caption, width] :
         {std::pair{QStringLiteral("РЕЗУЛЬТАТЫ"), 97}, std::pair{QStringLiteral("О ПРОГРАММЕ"), 105},
          std::pair{QStringLiteral("ВЫХОД"), 91}}) {
        PictureButton *b = button(area, {x, 284, width, 25}, caption);
        b->setFont(bold);
        b->setFontColour(clActiveCaption);
        b->setDefault(true);
        x += width + 60;
    }
}

// Blue to black, a Tahoma title without shadow, a lowered/raised panel
// with labels and fields, and the picture buttons of the results window.
void buildResultsScene(QWidget *gallery)
{
    QWidget *area = scene(gallery, {kMargin, 350, 600, 440}, clBlue, clBlack);
    title(area, {160, 16}, QStringLiteral("РЕЗУЛЬТАТЫ ТЕСТИРОВАНИЯ"), designFont(Typeface::tahoma, 16, FontStyle::Bold),
          clLime, 0);

    auto *panel = new FramedPanel(area);
    panel->setGeometry(40, 48, 520, 190);
    panel->setOuterBevel(FramedPanel::Bevel::Lowered);
    panel->setInnerBevel(FramedPanel::Bevel::Raised);
    const QFont large = designFont(Typeface::msSansSerif, 16);
    const QFont fieldFont = designFont(Typeface::msSansSerif, 13, FontStyle::Bold);
    const QStringList captions = {QStringLiteral("ПРАВИЛЬНЫХ ОТВЕТОВ"), QStringLiteral("НЕПРАВИЛЬНЫХ ОТВЕТОВ"),
                                  QStringLiteral("ОЦЕНКА ВАШИХ ЗНАНИЙ ")};
    const QStringList values = {QStringLiteral("9"), QStringLiteral("11"), QStringLiteral("44 из 100 баллов")};
    for (int i = 0; i < captions.size(); ++i) {
        text(panel->client(), {24, 16 + 36 * i, 215, 20}, captions[i], large);
        auto *field = new QLineEdit(values[i], panel->client());
        field->setGeometry(272, 16 + 36 * i, 177, 24);
        field->setFont(fieldFont);
        field->setReadOnly(true);
        QPalette palette = field->palette();
        palette.setColor(QPalette::Text, clBlue.resolve());
        field->setPalette(palette);
    }
    separator(panel->client(), {16, 124, 449, 9});
    text(panel->client(), {24, 144, 400, 16},
         QStringLiteral("Введите, пожалуйста, Ваше имя, возраст, пол и профессию:"),
         designFont(Typeface::msSansSerif, 13));

    separator(area, {56, 300, 457, 9});
    button(area, {96, 258, 105, 25}, QStringLiteral("СОХРАНИТЬ"), art("btn_all"));
    button(area, {240, 258, 97, 25}, QStringLiteral("СПРАВКА"), art("btn_help"));
    button(area, {376, 258, 97, 25}, QStringLiteral("ВЫХОД"), art("btn_close"));
    PictureButton *consult = button(area, {120, 324, 329, 57},
                                    QStringLiteral("ВЫ МОЖЕТЕ ПОЛУЧИТЬ БЕСПЛАТНУЮ ON-LINE\r\n"
                                                   "КОНСУЛЬТАЦИЮ ПО ВОПРОСАМ ЛЮБВИ, КРАСОТЫ\r\n"
                                                   " И СЕКСУАЛЬНЫХ ОТНОШЕНИЙ НА НАШЕМ САЙТЕ"));
    consult->setFont(designFont(Typeface::msSansSerif, 11, FontStyle::Bold));
    consult->setFontColour(ColourRef::fixed(kConsultationBlue));

    // The two advert cards, larger than their buttons.
    button(area, {120, 388, 153, 49}, QString(), art("advert_site"), 1);
    PictureButton *detector = button(area, {300, 388, 153, 49}, QString(), art("advert_detector"), 1);
    detector->setGlyphLayout(PictureButton::GlyphLayout::GlyphTop);
}

// The main window's picture, clipped as the window shows it, with the two
// round picture buttons cut to their ellipses and the exit switch.
void buildMainScene(QWidget *gallery)
{
    auto *area = new QWidget(gallery);
    area->setGeometry(620, kMargin, 511, 361);
    // Cut as the main window cuts itself (corner constants 400 and 250).
    area->setMask(roundRectRegion(0, 0, area->width() - kShapeEdgeStrip, area->height() - kShapeEdgeStrip,
                                  area->width() - 400, area->height() - 250));
    auto *picture = new QLabel(area);
    picture->setPixmap(art("main"));
    picture->setGeometry(-16, -24, 522, 380);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    PictureButton *info = button(area, {80, 216, 105, 97}, QString(), art("info_disc"), 1);
    ShapeEllipse(info, 7, 5, info->width() - 6, info->height() - 5);
    PictureButton *start = button(area, {312, 216, 105, 97}, QString(), art("start_disc"), 1);
    ShapeEllipse(start, 7, 5, start->width() - 5, start->height() - 4);
    // The focus ring, as the main window opens.
    info->setFocus();

    auto *exit = new ExitSwitch(area);
    exit->setGeometry(416, 16, 50, 60);
    exit->setCaption(QStringLiteral("ВЫХОД"));
    exit->setFont(windowFont());
    exit->setOffPicture(art("switch_off"));
    exit->setOnPicture(art("switch_on"));
}

// The information windows' look: blue to white, a yellow title with a 2-px
// shadow, lime text without shadow, the About title, the link label, and
// the sponsor window's three picture buttons.
void buildInfoScene(QWidget *gallery)
{
    QWidget *area = scene(gallery, {620, 380, 536, 230}, clBlue, clWhite);
    title(area, {16, 10}, QStringLiteral("УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ Velarin v1.0 !\r\n"),
          designFont(Typeface::msSansSerif, 16, FontStyle::Bold), clYellow, 2);
    separator(area, {16, 36, 479, 9});
    title(area, {24, 52},
          QStringLiteral("Наши программы постоянно совершенствуются, поэтому\r\n"
                         "мы убедительно просим Вас высылать свои результаты\r\n"
                         "\r\n"
                         "на наш e-mail (файл ваше_имя.lst). \r\n"),
          designFont(Typeface::msSansSerif, 11, FontStyle::Bold), clLime, 0);
    title(area, {300, 110}, QStringLiteral("Velarin v. 1.0"), designFont(Typeface::msSansSerif, 19, FontStyle::Bold),
          clLime, 3);
    QLabel *link = text(area, {24, 118, 260, 16}, QStringLiteral("Разработчик - Drumwell Russia."),
                        designFont(Typeface::msSansSerif, 13, FontStyle::Underline));
    QPalette yellow = link->palette();
    yellow.setColor(QPalette::WindowText, clYellow.resolve());
    link->setPalette(yellow);
    separator(area, {16, 140, 479, 9});
    // With this build's sponsor site name, as the sponsor window shows them.
    const QString site = links::sponsorSiteName();
    PictureButton *sale =
        button(area, {16, 164, 185, 49}, QStringLiteral("ПРОДАЖА ПОРТАТИВНОЙ\r\nТЕХНИКИ НА ") + site, art("btn_ok"));
    sale->setDefault(true);
    button(area, {200, 164, 137, 49}, QStringLiteral("ПОКИНУТЬ\r\n МОДУЛЬ"), art("btn_cancel"));
    PictureButton *earn =
        button(area, {336, 164, 185, 49}, QStringLiteral("НАЧАТЬ ЗАРАБОТОК\r\nДЕНЕГ С ") + site, art("btn_all"));
    earn->setDefault(true);
}

// Every picture as stored, on a neutral ground, named.
void buildPictureShelf(QWidget *gallery)
{
    const char *names[] = {"info_disc", "start_disc", "advert_detector", "advert_site", "switch_off", "switch_on",
                           "btn_ok",    "btn_all",    "btn_close",       "btn_cancel",  "btn_help",   "icon"};
    int x = 620;
    int y = 620;
    int rowHeight = 0;
    for (const char *name : names) {
        const QPixmap picture = art(name);
        const QSize cell = picture.size().expandedTo({70, 0}) + QSize(8, 22);
        if (x + cell.width() > kGallerySize.width() - kMargin) {
            x = 620;
            y += rowHeight + 4;
            rowHeight = 0;
        }
        auto *image = new QLabel(gallery);
        image->setPixmap(picture);
        image->setGeometry(x, y, cell.width(), picture.height());
        auto *caption = new QLabel(QString::fromLatin1(name), gallery);
        caption->setFont(windowFont());
        caption->setGeometry(x, y + picture.height() + 2, cell.width(), 16);
        x += cell.width();
        rowHeight = qMax(rowHeight, cell.height());
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installClassicLook();
    loadDesignFonts();

    QCommandLineParser parser;
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window to <file> once drawn, then quit."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.addHelpOption();
    parser.process(app);

    QWidget gallery;
    gallery.setWindowTitle(QStringLiteral("Velarin gallery"));
    gallery.setFont(windowFont());
    gallery.setFixedSize(kGallerySize);
    buildTestScene(&gallery);
    buildResultsScene(&gallery);
    buildMainScene(&gallery);
    buildInfoScene(&gallery);
    buildPictureShelf(&gallery);
    gallery.show();
    gallery.activateWindow();

    if (parser.isSet(screenshot)) {
        // Once the window is active, so the focused disc shows its ring.
        const QString file = parser.value(screenshot);
        auto save = [&gallery, file] {
            if (!gallery.grab().save(file))
                QCoreApplication::exit(1);
            else
                QCoreApplication::quit();
        };
        QObject::connect(&app, &QGuiApplication::focusWindowChanged, &gallery, [&gallery, save](QWindow *window) {
            if (window && window == gallery.windowHandle())
                QTimer::singleShot(0, &gallery, save);
        });
        if (gallery.isActiveWindow())
            QTimer::singleShot(0, &gallery, save);
    }
    return app.exec();
}
