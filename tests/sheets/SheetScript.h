#pragma once

#include "sheets/Keypad.h"
#include "sheets/SheetGrid.h"

#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// Drives a sheet's grid and keypads from a short script, one step per word:
//   "12-."       typed characters (each goes through the grid's key handling)
//   "'na"        typed characters, for text that would read as another step (a code)
//   "<Enter>" "<BS>" "<Left>" "<Right>" "<Up>" "<Down>" "<Home>" "<Space>"  keys
//   "N7" "N." "N-" "NAC" "NCR"   number keypad buttons (by caption)
//   "D16" "W5"   direction and weather keypad buttons by index
//   "WBS3"       Backspace on weather button 3
//   "C10,6"      a mouse click on grid cell row 10, column 6
//   "@3,7"       make row 3, column 7 the current cell from code
//   "^<Home>" "^C4,2"   a key or a click with Ctrl held down
// Returns false (with a test failure) on an unknown step.
struct SheetScript
{
    SheetGrid &grid;
    Keypad &numbers;
    Keypad &directions;
    Keypad &weather;

    static int Key(const QString &name)
    {
        static const QHash<QString, int> keys = {
            {QStringLiteral("<Enter>"), Qt::Key_Return}, {QStringLiteral("<BS>"), Qt::Key_Backspace},
            {QStringLiteral("<Left>"), Qt::Key_Left},    {QStringLiteral("<Right>"), Qt::Key_Right},
            {QStringLiteral("<Up>"), Qt::Key_Up},        {QStringLiteral("<Down>"), Qt::Key_Down},
            {QStringLiteral("<Home>"), Qt::Key_Home},    {QStringLiteral("<Space>"), Qt::Key_Space},
            {QStringLiteral("<Tab>"), Qt::Key_Tab}};
        return keys.value(name, 0);
    }

    static void Click(QPushButton *button)
    {
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void Run(const QString &script)
    {
        for (QString step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            Qt::KeyboardModifiers modifiers;
            if (step.startsWith(QLatin1Char('^'))) {
                modifiers = Qt::ControlModifier;
                step.remove(0, 1);
            }
            if (step.startsWith(QLatin1Char('\''))) {
                QTest::keyClicks(&grid, step.mid(1), modifiers);
            } else if (const int key = Key(step)) {
                QTest::keyClick(&grid, Qt::Key(key), modifiers);
            } else if (step.startsWith(QLatin1Char('N'))) {
                static const QStringList captions = {QStringLiteral("0"),  QStringLiteral("1"), QStringLiteral("2"),
                                                     QStringLiteral("3"),  QStringLiteral("4"), QStringLiteral("5"),
                                                     QStringLiteral("6"),  QStringLiteral("7"), QStringLiteral("8"),
                                                     QStringLiteral("9"),  QStringLiteral("."), QStringLiteral("AC"),
                                                     QStringLiteral("CR"), QStringLiteral("-")};
                const auto index = captions.indexOf(step.mid(1));
                QVERIFY2(index >= 0, qPrintable(step));
                Click(numbers.Button(int(index)));
            } else if (step.startsWith(QStringLiteral("WBS"))) {
                QPushButton *button = weather.Button(step.mid(3).toInt());
                QVERIFY(button);
                QTest::keyClick(button, Qt::Key_Backspace);
            } else if (step.startsWith(QLatin1Char('D'))) {
                Click(directions.Button(step.mid(1).toInt()));
            } else if (step.startsWith(QLatin1Char('W'))) {
                Click(weather.Button(step.mid(1).toInt()));
            } else if (step.startsWith(QLatin1Char('C')) || step.startsWith(QLatin1Char('@'))) {
                const QStringList at = step.mid(1).split(QLatin1Char(','));
                QVERIFY2(at.size() == 2, qPrintable(step));
                const int row = at[0].toInt(), column = at[1].toInt();
                if (step.startsWith(QLatin1Char('@'))) {
                    grid.SetCurrentCell(row, column);
                } else {
                    const QModelIndex index = grid.model()->index(row - 1, column);
                    grid.scrollTo(index);
                    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, grid.visualRect(index).center());
                }
            } else {
                QTest::keyClicks(&grid, step);
            }
        }
    }

    // The columns of grid row `row` painted in the highlight colour, as the grid shows
    // them now (a pixel just inside each cell's top left corner, clear of its text).
    static QList<int> HighlightedColumns(SheetGrid &grid, int row)
    {
        const QImage shot = grid.viewport()->grab().toImage();
        const QPalette::ColorGroup group = grid.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
        const QRgb highlight = grid.palette().color(group, QPalette::Highlight).rgb();
        QList<int> columns;
        for (int c = 0; c < grid.ColumnCount(); ++c) {
            const QRect cell = grid.visualRect(grid.model()->index(row - 1, c));
            const QPoint inside = (QPointF(cell.topLeft() + QPoint(2, 2)) * shot.devicePixelRatio()).toPoint();
            if (!cell.isEmpty() && shot.valid(inside) && shot.pixel(inside) == highlight)
                columns << c;
        }
        return columns;
    }

    // The current cell is the one cell selected and the one cell painted highlighted.
    static void VerifyHighlightOnCurrent(SheetGrid &grid)
    {
        QCOMPARE(grid.selectionModel()->selectedIndexes(), QModelIndexList{grid.currentIndex()});
        QCOMPARE(HighlightedColumns(grid, grid.Row()), QList<int>{grid.Col()});
    }
};
