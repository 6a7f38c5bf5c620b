#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTableView>
#include <span>

class QVariantAnimation;
class SheetGridModel;
class TwipScale;

// The entry grid of a sheet: a fixed header row (row 0) above rows of text cells
// (rows 1 to RowCount()). Rows are numbered as the user counts them, header included:
// row r is the model's row r - 1. Nothing is edited in place: printable keys, Enter and
// Backspace are handed to the sheet as character codes (CharacterTyped), the arrow,
// page, Home and End keys move the current cell, and every other key is left to the
// window (menus, Tab). The current cell is the one cell selected, so the highlight always
// marks it, even where a sheet moves it on in the middle of a click or a key.
class SheetGrid : public QTableView
{
    Q_OBJECT
public:
    static constexpr int kBackspace = 8;
    static constexpr int kEnter = 13;

    SheetGrid(int entryRows, int columns, QWidget *parent = nullptr);

    int RowCount() const; // entry rows, the header row not counted
    int ColumnCount() const;

    void SetHeaderTexts(const QStringList &texts);
    QString HeaderText(int column) const;

    // Column widths: the grid's width (twips) divided into parts, each column given its
    // share, every width rounded to the nearest whole twip.
    static QList<int> ShareWidths(int gridWidthTwips, double parts, std::span<const double> shares);
    void SetColumnWidths(const QList<int> &twips, const TwipScale &scale);

    // The current cell; Row() is 0 only while there is none.
    int Row() const;
    int Col() const;
    // Makes (row, column) current as a user's move does (CurrentCellChanged follows).
    // Rows are clamped to the entry rows, columns to the grid.
    void SetCurrentCell(int row, int column);
    void SetRow(int row) { SetCurrentCell(row, Col()); }
    void SetCol(int column) { SetCurrentCell(Row(), column); }
    // One row down as the Down-arrow key does: nothing on the last row.
    void MoveDown();

    // Flashes the cell red for a moment, fading out within kFlashMs: the user sees that a
    // value was refused there. A new flash replaces one still running.
    static constexpr int kFlashMs = 400;
    void FlashCell(int row, int column);
    // How strongly (0 to 1) the cell flashes now; 0 once the flash is over.
    qreal FlashStrength(int row, int column) const;

    const QString &Text(int row, int column) const;
    void SetText(int row, int column, const QString &text);
    const QString &CurrentText() const { return Text(Row(), Col()); }
    void SetCurrentText(const QString &text) { SetText(Row(), Col(), text); }

    // Held while a whole sheet is copied in or out: the cells' changes are announced once,
    // when it is released, so the grid repaints once. (Switching the grid's updates off
    // instead leaves it unpainted for good once the browser's page engine shares the window.)
    class Filling
    {
    public:
        explicit Filling(SheetGrid &grid);
        ~Filling();
        Filling(const Filling &) = delete;
        Filling &operator=(const Filling &) = delete;

    private:
        SheetGrid &m_grid;
    };

signals:
    // A character typed into the grid: its code (Backspace 8, Enter 13, else the
    // character's Unicode value).
    void CharacterTyped(int code);
    // The current cell moved from (previousRow, previousColumn); rows counted as Row().
    void CurrentCellChanged(int row, int column, int previousRow, int previousColumn);
    // The user confirmed the current row (Enter, or the keypad's "CR"), told before the
    // sheet checks it and moves on.
    void RowConfirmed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void KeepHighlightOnCurrent();
    qreal FlashStrength(const QModelIndex &index) const;

    SheetGridModel *m_model;
    QVariantAnimation *m_flash;
    QPersistentModelIndex m_flashIndex;
};
