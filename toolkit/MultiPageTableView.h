#pragma once

// The host's paged table: a table showing one page of rows and, under it, the
// page bar. The page bar's sheet names no host class: it finds the bar's
// frame, labels, page-size box, page edit and page buttons by Qt class and
// object name wherever they are.

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVector>

class QStandardItemModel;

namespace QuorGUIToolkit {

// The children of the page bar "m_pFramePage", by the host's names.
struct PageBarParts
{
    QFrame *m_pFramePage = nullptr;
    QLabel *pSumLabel = nullptr;
    QComboBox *pPageCmbBox = nullptr;
    QLabel *pBreakUpLabel = nullptr;
    QPushButton *pHomePageBtn = nullptr;
    QPushButton *pPreviousBtn = nullptr;
    QLabel *pLeftLabel = nullptr;
    QLineEdit *pPageEdit = nullptr;
    QLabel *pTotalPageLabel = nullptr;
    QLabel *pRightLabel = nullptr;
    QPushButton *pNextBtn = nullptr;
    QPushButton *pLastPageBtn = nullptr;
};

class CMultiPageTableView : public QWidget
{
    Q_OBJECT
public:
    explicit CMultiPageTableView(QWidget *parent = nullptr);

    const PageBarParts &pageBar() const { return m_bar; }
    QTableView *tableView() const { return m_table; }

    void setRowCount(int rows);
    int rowCount() const { return m_rowCount; }
    // The page sizes the page-size box offers.
    static QVector<int> pageSizes() { return {10, 20, 50}; }
    void setRowsPerPage(int rows);
    int rowsPerPage() const { return m_rowsPerPage; }
    int pageCount() const;
    int currentPage() const { return m_page; }  // from 1
    void setCurrentPage(int page);

private:
    void showPage();

    PageBarParts m_bar;
    QTableView *m_table;
    QStandardItemModel *m_model;
    int m_rowCount = 0;
    int m_rowsPerPage = 10;
    int m_page = 1;
};

} // namespace QuorGUIToolkit
