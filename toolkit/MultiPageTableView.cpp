/*
 * Shows a long list one page at a time, with a bar of paging controls under the table. The
 * buttons, the page edit and the page-size box end in setCurrentPage(), directly or through
 * setRowsPerPage(). It clamps the page number and calls showPage(), which rebuilds the model's
 * rows and updates the bar. The row count, the page size and the page number are the state from
 * which the page is rebuilt.
 */
#include "MultiPageTableView.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace QuorGUIToolkit {

namespace {

// The parent owns the new widget, and the object name is what the page bar's sheet finds it by.
template <typename Widget>
Widget *named(const char *name, QWidget *parent)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The page buttons show their picture as a repeating background, at its own
// 24 x 24 px; they carry no text. They are flat: a raised push button's
// panel would cover its background picture.
QPushButton *pageButton(const char *name, const QString &toolTip, QWidget *parent)
{
    auto *button = named<QPushButton>(name, parent);
    button->setFixedSize(24, 24);
    button->setFlat(true);
    button->setToolTip(toolTip);
    return button;
}

} // namespace

CMultiPageTableView::CMultiPageTableView(QWidget *parent)
    : QWidget(parent)
    , m_table(new QTableView(this))
    , m_model(new QStandardItemModel(this))
{
    m_table->setModel(m_model);

    PageBarParts &bar = m_bar;
    bar.m_pFramePage = named<QFrame>("m_pFramePage", this);
    QFrame *frame = bar.m_pFramePage;
    bar.pSumLabel = named<QLabel>("pSumLabel", frame);
    bar.pPageCmbBox = named<QComboBox>("pPageCmbBox", frame);
    // The size travels as item data beside the translated text, so setRowsPerPage() can look an
    // entry up by number in any language.
    for (int size : pageSizes())
        bar.pPageCmbBox->addItem(tr("%1 / page").arg(size), size);
    bar.pPageCmbBox->setFixedWidth(116);
    bar.pBreakUpLabel = named<QLabel>("pBreakUpLabel", frame);
    bar.pBreakUpLabel->setFixedSize(1, 16);
    bar.pHomePageBtn = pageButton("pHomePageBtn", tr("First page"), frame);
    bar.pPreviousBtn = pageButton("pPreviousBtn", tr("Previous page"), frame);
    bar.pLeftLabel = named<QLabel>("pLeftLabel", frame);
    bar.pLeftLabel->setFixedWidth(4);
    bar.pPageEdit = named<QLineEdit>("pPageEdit", frame);
    bar.pPageEdit->setFixedWidth(40);
    bar.pPageEdit->setAlignment(Qt::AlignCenter);
    // With a validator set, the edit emits returnPressed only for acceptable text, so an empty
    // edit or 0 never reaches setCurrentPage(). A number past the last page does, and is clamped
    // there.
    bar.pPageEdit->setValidator(new QIntValidator(1, 99999, bar.pPageEdit));
    bar.pTotalPageLabel = named<QLabel>("pTotalPageLabel", frame);
    bar.pRightLabel = named<QLabel>("pRightLabel", frame);
    bar.pRightLabel->setFixedWidth(4);
    bar.pNextBtn = pageButton("pNextBtn", tr("Next page"), frame);
    bar.pLastPageBtn = pageButton("pLastPageBtn", tr("Last page"), frame);

    auto *barLayout = new QHBoxLayout(frame);
    barLayout->setContentsMargins(12, 6, 12, 6);
    barLayout->setSpacing(6);
    barLayout->addWidget(bar.pSumLabel);
    barLayout->addStretch();
    barLayout->addWidget(bar.pPageCmbBox);
    barLayout->addWidget(bar.pBreakUpLabel);
    barLayout->addWidget(bar.pHomePageBtn);
    barLayout->addWidget(bar.pPreviousBtn);
    barLayout->addWidget(bar.pLeftLabel);
    barLayout->addWidget(bar.pPageEdit);
    barLayout->addWidget(bar.pTotalPageLabel);
    barLayout->addWidget(bar.pRightLabel);
    barLayout->addWidget(bar.pNextBtn);
    barLayout->addWidget(bar.pLastPageBtn);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_table);
    layout->addWidget(frame);

    connect(bar.pHomePageBtn, &QPushButton::clicked, this, [this] { setCurrentPage(1); });
    // The step may land on page 0, or on the Next button past the end; setCurrentPage() pulls it
    // back into range.
    connect(bar.pPreviousBtn, &QPushButton::clicked, this, [this] { setCurrentPage(m_page - 1); });
    connect(bar.pNextBtn, &QPushButton::clicked, this, [this] { setCurrentPage(m_page + 1); });
    connect(bar.pLastPageBtn, &QPushButton::clicked, this, [this] { setCurrentPage(pageCount()); });
    connect(bar.pPageEdit, &QLineEdit::returnPressed, this,
            [this] { setCurrentPage(m_bar.pPageEdit->text().toInt()); });
    // activated comes only from the user's choice, not from setCurrentIndex(), so setRowsPerPage()
    // can set the box without being called again.
    connect(bar.pPageCmbBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { setRowsPerPage(m_bar.pPageCmbBox->itemData(index).toInt()); });
    showPage();
}

void CMultiPageTableView::setRowCount(int rows)
{
    m_rowCount = qMax(0, rows);
    // Clamps the page again, since the list may have shrunk: on page 5 of 50 rows at 10 a page, a
    // count of 12 leaves two pages and moves to page 2.
    setCurrentPage(m_page);
}

void CMultiPageTableView::setRowsPerPage(int rows)
{
    // At least 1, because pageCount() divides by it.
    m_rowsPerPage = qMax(1, rows);
    // A size the box doesn't offer, such as 15, still takes effect; findData() then gives -1 and
    // the box keeps its entry.
    const int index = m_bar.pPageCmbBox->findData(m_rowsPerPage);
    if (index >= 0)
        m_bar.pPageCmbBox->setCurrentIndex(index);
    setCurrentPage(1);
}

int CMultiPageTableView::pageCount() const
{
    // Rounds up: 21 rows at 10 a page give 30 / 10 = 3. With no rows the division gives 0, and
    // qMax makes it one empty page, so page 1 is always valid.
    return qMax(1, (m_rowCount + m_rowsPerPage - 1) / m_rowsPerPage);
}

void CMultiPageTableView::setCurrentPage(int page)
{
    m_page = qBound(1, page, pageCount());
    showPage();
}

void CMultiPageTableView::showPage()
{
    // On page 3 of 25 rows at 10 a page, first is 20 and 5 rows remain, so only those are built.
    const int first = (m_page - 1) * m_rowsPerPage;
    const int rows = qBound(0, m_rowCount - first, m_rowsPerPage);
    // clear() drops the header labels along with the rows, so they are set again each time.
    m_model->clear();
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Name")});
    for (int row = 0; row < rows; ++row)
        m_model->appendRow({new QStandardItem(QString::number(first + row + 1)),
                            new QStandardItem(tr("Record %1").arg(first + row + 1))});

    m_bar.pSumLabel->setText(tr("%1 items").arg(m_rowCount));
    m_bar.pPageEdit->setText(QString::number(m_page));
    m_bar.pTotalPageLabel->setText(QStringLiteral("/ %1").arg(pageCount()));
    m_bar.pHomePageBtn->setEnabled(m_page > 1);
    m_bar.pPreviousBtn->setEnabled(m_page > 1);
    m_bar.pNextBtn->setEnabled(m_page < pageCount());
    m_bar.pLastPageBtn->setEnabled(m_page < pageCount());
}

} // namespace QuorGUIToolkit
