#include "support/ShownDocument.h"

#include "app/MainWindow.h"
#include "document/Cp932Codec.h"
#include "document/LeadingNumber.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

namespace ShownDocument {
namespace {
// Station fields by grid column: main station 1-5, auxiliary 7-11.
constexpr int kStationColumn[kStationFields] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11};

const QStringList &DocumentWindows()
{
    static const QStringList names = {QStringLiteral("Form1"), QStringLiteral("Form2"), QStringLiteral("Form3"),
                                      QStringLiteral("frmDocument")};
    return names;
}

QString Cell(const QWidget &window, const QString &grid, int row, int column)
{
    const auto *view = window.findChild<QAbstractItemView *>(grid);
    if (!view)
        return QStringLiteral("<no %1>").arg(grid);
    const QAbstractItemModel *model = view->model();
    return model->data(model->index(row - 1, column), Qt::DisplayRole).toString();
}

template <typename Entries> void ReadGrid(const QWidget &window, const QString &grid, Entries &entries)
{
    for (int i = 0; i < kEntries; ++i) {
        auto &fields = entries[std::size_t(i)].fields;
        for (std::size_t f = 0; f < fields.size(); ++f)
            fields[f] = Cell(window, grid, i + 1, int(f));
    }
}

class Collector
{
public:
    Collector(QStringList &out, int limit) : m_out(out), m_limit(limit) {}
    // pressure: a pressure field, which the plot pass may complete.
    void Compare(const QString &where, const QString &a, const QString &b, bool pressure = false)
    {
        if (FileForm(a) == FileForm(b) || m_out.size() > m_limit)
            return;
        if (pressure && (PlotCompleted(a, b) || PlotCompleted(b, a)))
            return;
        m_out << (m_out.size() == m_limit ? QStringLiteral("...")
                                          : QStringLiteral("%1: \"%2\" / \"%3\"").arg(where, a, b));
    }

private:
    QStringList &m_out;
    int m_limit;
};
} // namespace

bool PlotCompleted(const QString &before, const QString &after)
{
    // A one-character station or ship pressure gets a leading "0".
    if (before.size() == 1 && after == QLatin1Char('0') + before)
        return true;
    // A pressure-system pressure under 100 becomes that number plus 1000.
    const double v = LeadingNumber(before);
    return !before.isEmpty() && v >= 0 && v < 100 && !after.isEmpty() && LeadingNumber(after) == v + 1000;
}

QString FileForm(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = QChar(Cp932Codec::LookAlike(c.unicode()));
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

QStringList OpenWindows(const MainWindow &main)
{
    QStringList open;
    for (const QString &name : DocumentWindows()) {
        const QWidget *window = main.ChildWindow(name);
        // A memo window made unseen by an edit command is not on the screen.
        if (window && window->parentWidget() && !window->parentWidget()->isHidden())
            open << name;
    }
    return open;
}

void ReadWindow(const MainWindow &main, const QString &window, WeatherDocument &doc)
{
    const QWidget *w = main.ChildWindow(window);
    if (!w)
        return;
    if (window == u"Form1") {
        for (int h = 0; h < kHeaderFields; ++h) {
            const auto *field = w->findChild<QLineEdit *>(QStringLiteral("Text1_%1").arg(h));
            doc.ReportHeader[std::size_t(h)] = field ? field->text() : QStringLiteral("<no field>");
        }
        for (int i = 0; i < kEntries; ++i) {
            for (int f = 0; f < kStationFields; ++f)
                doc.stations[std::size_t(i)].fields[std::size_t(f)] =
                    Cell(*w, QStringLiteral("Grid1"), i + 1, kStationColumn[f]);
        }
    } else if (window == u"Form2") {
        for (int i = 0; i < kEntries; ++i) {
            for (int f = 0; f < ShSpare; ++f)
                doc.ships[std::size_t(i)].fields[std::size_t(f)] = Cell(*w, QStringLiteral("Grid1"), i + 1, f);
        }
    } else if (window == u"Form3") {
        ReadGrid(*w, QStringLiteral("Grid1"), doc.systems);
        for (int s = 0; s < kSeriesCount; ++s)
            ReadGrid(*w, QStringLiteral("Grid%1").arg(s + 3), doc.series[std::size_t(s)].points);
    } else if (window == u"frmDocument") {
        const auto *text = w->findChild<QPlainTextEdit *>(QStringLiteral("txtText"));
        doc.memo = text ? text->toPlainText() : QStringLiteral("<no text box>");
    }
}

QStringList Differences(const WeatherDocument &doc1, const WeatherDocument &doc2, const QString &window, int limit)
{
    QStringList out;
    Collector c(out, limit);
    const bool all = window.isEmpty();
    if (all || window == u"Form1") {
        for (int h = 0; h < kHeaderFields; ++h)
            c.Compare(QStringLiteral("Form1 Text1(%1)").arg(h), doc1.ReportHeader[std::size_t(h)],
                      doc2.ReportHeader[std::size_t(h)]);
        for (std::size_t i = 0; i < kEntries; ++i) {
            for (std::size_t f = 0; f < kStationFields; ++f)
                c.Compare(QStringLiteral("Form1 Grid1 r%1 c%2").arg(i + 1).arg(kStationColumn[f]),
                          doc1.stations[i].fields[f], doc2.stations[i].fields[f],
                          f == StMainPressure || f == StAuxPressure);
        }
    }
    if (all || window == u"Form2") {
        for (std::size_t i = 0; i < kEntries; ++i) {
            for (std::size_t f = 0; f < ShSpare; ++f)
                c.Compare(QStringLiteral("Form2 Grid1 r%1 c%2").arg(i + 1).arg(f), doc1.ships[i].fields[f],
                          doc2.ships[i].fields[f], f == ShPressure);
        }
    }
    if (all || window == u"spare") {
        for (std::size_t i = 0; i < kEntries; ++i)
            c.Compare(QStringLiteral("ship %1 spare field").arg(i), doc1.ships[i].fields[ShSpare],
                      doc2.ships[i].fields[ShSpare]);
    }
    if (all || window == u"Form3") {
        for (std::size_t i = 0; i < kEntries; ++i) {
            for (std::size_t f = 0; f < kSystemFields; ++f)
                c.Compare(QStringLiteral("Form3 Grid1 r%1 c%2").arg(i + 1).arg(f), doc1.systems[i].fields[f],
                          doc2.systems[i].fields[f], f == PsPressure);
        }
        for (std::size_t s = 0; s < kSeriesCount; ++s) {
            for (std::size_t i = 0; i < kEntries; ++i) {
                for (std::size_t f = 0; f < kPointFields; ++f)
                    c.Compare(QStringLiteral("Form3 Grid%1 r%2 c%3").arg(s + 3).arg(i + 1).arg(f),
                              doc1.series[s].points[i].fields[f], doc2.series[s].points[i].fields[f]);
            }
        }
    }
    if (all || window == u"frmDocument")
        c.Compare(QStringLiteral("frmDocument txtText"), doc1.memo, doc2.memo);
    return out;
}

} // namespace ShownDocument
