// Artwork the host draws itself, loaded by path as the host loads it (SVGs
// through icons, sharp at any density): the window-division icons on the division-count selector's tool
// bars and on a dark tool bar, the custom-layout thumbnails, the application
// frame's handle tabs and title glyph, the file-type icons in an icon list,
// the two placeholders and the busy animation.

#include "../GalleryPage.h"
#include "QuorGUIToolkit.h"

#include <QDir>
#include <QHBoxLayout>
#include <QIcon>
#include <QImageReader>
#include <QListWidget>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace QuorGUIToolkit;
using namespace WidgetStates::StateName;

namespace {

const QString divisionDir = QStringLiteral(":/QuorGUIToolkit/CutWnd/Images/CutWnd/");
const QString frameDir = QStringLiteral(":/QuorGUIToolkit/V3.0Frame/APPFrame/Images/V3.0Frame/");
const QString pictureDir = QStringLiteral(":/QuorGUIToolkit/Picture/Images/Picture/");

// The division icons the collection serves, in the selector's three groups:
// square grids (Cut_n_count), wide grids (Cut_rows_columns_count), each by
// window count, and the other PNG icons (custom layouts, merge, separate).
struct DivisionIcons
{
    QStringList square;
    QStringList wide;
    QStringList custom;
};

DivisionIcons divisionIcons()
{
    static const QRegularExpression grid(QStringLiteral("^Cut(?:_(\\d+))+\\.png$"));
    static const QRegularExpression number(QStringLiteral("_(\\d+)"));
    DivisionIcons icons;
    QVector<QPair<int, QString>> square, wide;
    // A high-density build's folder also holds NAME@2x.png beside NAME.png:
    // a host lists the 1x names only, and Qt takes the twin for its name.
    static const QRegularExpression twin(QStringLiteral("@\\d+x\\.png$"));
    const QStringList files = QDir(divisionDir).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (twin.match(file).hasMatch())
            continue;
        if (!grid.match(file).hasMatch()) {
            if (file != QLatin1String("UserDefinedList.png"))  // a list thumbnail, shown in the list below
                icons.custom.append(file);
            continue;
        }
        QVector<int> numbers;
        for (auto it = number.globalMatch(file); it.hasNext();)
            numbers.append(it.next().captured(1).toInt());
        (numbers.size() == 2 ? square : wide).append({numbers.last(), file});
    }
    std::sort(square.begin(), square.end());
    std::sort(wide.begin(), wide.end(), [](const auto &a, const auto &b) {
        return a.second.section(QLatin1Char('_'), 1, 2) != b.second.section(QLatin1Char('_'), 1, 2)
                   ? a.second < b.second  // 3 x 4 before 6 x 8
                   : a.first < b.first;
    });
    for (const auto &entry : square)
        icons.square.append(entry.second);
    for (const auto &entry : wide)
        icons.wide.append(entry.second);
    return icons;
}

QToolBar *divisionToolBar(const QStringList &files, const QSize &iconSize)
{
    auto *bar = new QToolBar;
    bar->setIconSize(iconSize);
    bar->setStyleSheet(QStringLiteral("QToolBar { background: transparent; border: none; spacing: 2px; }"));
    for (const QString &file : files) {
        QAction *action = bar->addAction(Gallery::iconByPath(divisionDir + file), file);
        action->setToolTip(file);
    }
    return bar;
}

// A row of division icons: one tool bar for each run of pictures of one
// size, each shown at its pictures' size (a tool bar draws its buttons'
// icons at its own icon size), so that on a high-density screen each twin
// keeps ratio 2. The custom row's merge and separate icons are 16 x 16
// beside 21 x 19.
QWidget *divisionRow(const QStringList &files)
{
    QVector<QPair<QSize, QStringList>> runs;
    for (const QString &file : files) {
        const QSize size = pictureSize(QIcon(divisionDir + file));
        if (runs.isEmpty() || runs.last().first != size)
            runs.append({size, {}});
        runs.last().second.append(file);
    }
    if (runs.size() == 1)
        return divisionToolBar(runs.first().second, runs.first().first);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const auto &run : runs)
        layout->addWidget(divisionToolBar(run.second, run.first));
    layout->addStretch();
    return row;
}

// The division-count selector with its standard, wide and custom rows holding
// the icons on tool bars, so that the sheet's light-grey buttons show through
// the icons' slits.
QWidget *divisionSelector()
{
    const DivisionIcons icons = divisionIcons();
    auto *selector = new CSelectCutNum;
    for (QToolButton *button : selector->findChildren<QToolButton *>())
        button->hide();
    const QVector<QWidget *> bars = {divisionRow(icons.square), divisionRow(icons.wide), divisionRow(icons.custom)};
    int row = 0;
    for (int i = 0; i < selector->layout()->count() && row < bars.size(); ++i)
        if (auto *buttons = qobject_cast<QBoxLayout *>(selector->layout()->itemAt(i)->layout()))
            buttons->insertWidget(0, bars[row++]);
    for (QLabel *label : selector->findChildren<QLabel *>()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);  // the host's dark text on the light panel
        label->setPalette(palette);
    }
    return selector;
}

// The same icons on the dark page: the slits take the page's colour.
QWidget *darkToolBars()
{
    const DivisionIcons icons = divisionIcons();
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(divisionRow(icons.square));
    layout->addWidget(divisionRow(icons.wide));
    layout->addWidget(divisionRow(icons.custom));
    return box;
}

// The custom-layout list with user-defined layouts as thumbnails, and the
// one-window layout as the 40 px vector icon.
QWidget *customLayouts()
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *editor = new CCustomLayoutEdit;
    CListWidget *list = editor->layoutList();
    list->setIconSize(QSize(55, 45));
    for (const QString &name : {QStringLiteral("Patrol"), QStringLiteral("Entrance"), QStringLiteral("Yard")})
        list->addItem(new QListWidgetItem(Gallery::iconByPath(divisionDir + QStringLiteral("UserDefinedList.png")), name));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
    list->item(1)->setSelected(true);
    editor->setFixedSize(200, 3 * 69 + 2);
    layout->addWidget(editor);

    auto *single = new QToolButton;
    single->setIcon(Gallery::iconByPath(divisionDir + QStringLiteral("Cut_1_1.svg")));
    single->setIconSize(QSize(40, 40));
    single->setAutoRaise(true);
    layout->addWidget(single, 0, Qt::AlignTop);
    layout->addStretch();
    return box;
}

// A picture at its own size. An SVG is drawn through an icon, so that it
// keeps its detail at any screen density; a PNG is its 1x pixels.
QWidget *picture(const QString &path)
{
    if (path.endsWith(QLatin1String(".svg")))
        return new Gallery::IconPicture(path, QImageReader(path).size());
    auto *label = new QLabel;
    label->setPixmap(Gallery::pixmapByPath(path));
    return label;
}

// A dark application frame: the title bar's menu glyph, the fold triangles,
// the expand tab on the left edge and the shrink tab on the right edge, all
// in the normal or the hover look.
QWidget *applicationFrame(const QString &state)
{
    const QString look = state == hover ? QStringLiteral("_hov") : QStringLiteral("_nor");
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("galleryAppFrame"));
    frame->setStyleSheet(QStringLiteral("QFrame#galleryAppFrame { background: #191C1F; }"
                                        " QWidget#galleryTitleBar { background: #24272B; }"));
    frame->setFixedSize(260, 150);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *titleBar = new QWidget;
    titleBar->setObjectName(QStringLiteral("galleryTitleBar"));
    titleBar->setAttribute(Qt::WA_StyledBackground);
    auto *title = new QHBoxLayout(titleBar);
    title->setContentsMargins(8, 0, 0, 0);
    title->setSpacing(0);
    auto *caption = new QLabel(QStringLiteral("Live view"));
    title->addWidget(caption);
    title->addStretch();
    title->addWidget(picture(frameDir + QStringLiteral("APPFrame/ic_up.svg")));
    title->addWidget(picture(frameDir + QStringLiteral("APPFrame/ic_down.svg")));
    title->addWidget(picture(frameDir + QStringLiteral("Title") + look + QStringLiteral(".png")));
    layout->addWidget(titleBar);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(picture(frameDir + QStringLiteral("expand") + look + QStringLiteral(".svg")), 0, Qt::AlignVCenter);
    body->addStretch();
    body->addWidget(picture(frameDir + QStringLiteral("shrink") + look + QStringLiteral(".svg")), 0, Qt::AlignVCenter);
    layout->addLayout(body, 1);
    return frame;
}

// The file-type icons as the host lists files: an icon-mode list.
QWidget *fileTypes()
{
    auto *list = new QListWidget;
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(64, 64));
    list->setGridSize(QSize(92, 92));
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QStringList files = QDir(pictureDir).entryList({QStringLiteral("*_64.svg")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        list->addItem(new QListWidgetItem(Gallery::iconByPath(pictureDir + file), file.section(QLatin1Char('_'), 0, 0)));
    list->setFixedSize(5 * 92 + 8, 2 * 92 + 8);
    return list;
}

QWidget *placeholders()
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(picture(pictureDir + QStringLiteral("NoPicture.svg")));
    layout->addWidget(picture(pictureDir + QStringLiteral("ImportStream.png")));
    layout->addStretch();
    return box;
}

// The eight frames in their order, numbered, and the animation running.
QWidget *busyAnimation()
{
    auto *box = new QWidget;
    auto *layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    QVector<QPixmap> frames;
    for (int n = 1; n <= 8; ++n) {
        frames.append(Gallery::pixmapByPath(pictureDir + QStringLiteral("Animation%1.png").arg(n)));
        auto *label = new QLabel;
        label->setPixmap(frames.last());
        layout->addWidget(label, 0, n - 1, Qt::AlignCenter);
        auto *number = new QLabel(QString::number(n));
        number->setObjectName(QStringLiteral("galleryHeading"));
        layout->addWidget(number, 1, n - 1, Qt::AlignCenter);
    }
    layout->addWidget(new Gallery::FrameAnimation(frames, 100), 0, 9, Qt::AlignCenter);
    auto *playing = new QLabel(QStringLiteral("playing"));
    playing->setObjectName(QStringLiteral("galleryHeading"));
    layout->addWidget(playing, 1, 9, Qt::AlignCenter);
    layout->setColumnMinimumWidth(8, 24);
    return box;
}

QWidget *fill(QWidget *section, QWidget *content)
{
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content, 0, Qt::AlignLeft);
    return section;
}

QWidget *buildHostArtworkPage()
{
    auto *page = new QWidget;
    new QVBoxLayout(page);
    fill(Gallery::addSection(page, QStringLiteral("Division icons on the division-count selector (slits show its grey)")),
         divisionSelector());
    fill(Gallery::addSection(page, QStringLiteral("Division icons on a dark tool bar")), darkToolBars());
    fill(Gallery::addSection(page, QStringLiteral("Custom-layout list and the one-window vector icon")), customLayouts());
    QWidget *frames = Gallery::addSection(page, QStringLiteral("Application frame: title glyph, fold triangles, handle tabs"));
    Gallery::StateGrid grid(frames, {normal, hover});
    grid.addRow(QStringLiteral("frame"), applicationFrame);
    fill(Gallery::addSection(page, QStringLiteral("File types in an icon list")), fileTypes());
    fill(Gallery::addSection(page, QStringLiteral("Placeholders: missing picture, import stream")), placeholders());
    fill(Gallery::addSection(page, QStringLiteral("Busy animation, frames 1 to 8")), busyAnimation());
    return page;
}

const Gallery::PageRegistration registration(QStringLiteral("Host-drawn artwork"), 150, buildHostArtworkPage);

} // namespace
