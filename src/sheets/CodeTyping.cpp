/*
 * Gathers the keys typed into a grid into keypad codes. Type adds each key in lower case and
 * closes the code as soon as the keys match one exactly; otherwise it keeps the keys only while a
 * longer code still begins with them. The single-shot timer, restarted for each kept key, calls
 * Finish after kWaitMs, which clears the keys and hides the hint label. That label is made on
 * first use and placed by the grid's current cell.
 */
#include "sheets/CodeTyping.h"

#include "sheets/SheetGrid.h"

#include <QLabel>
#include <QTimer>

CodeTyping::CodeTyping(SheetGrid &grid, QObject *parent) : QObject(parent), m_grid(grid), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(kWaitMs);
    connect(m_timer, &QTimer::timeout, this, &CodeTyping::Finish);
}

int CodeTyping::Exact(const Codes &codes, const QString &keys)
{
    for (const Code &code : codes) {
        if (code.keys == keys)
            return code.button;
    }
    return -1;
}

bool CodeTyping::Longer(const Codes &codes, const QString &keys)
{
    for (const Code &code : codes) {
        if (code.keys.size() > keys.size() && code.keys.startsWith(keys))
            return true;
    }
    return false;
}

CodeTyping::Step CodeTyping::Type(const Codes &codes, QChar key, int &button)
{
    // With codes "ab" and "ac", 'A' gives "a": there is no exact match but longer codes exist, so
    // the result is Partial; a following 'c' gives "ac", which is Chosen. With a code "a" present,
    // "a" is Chosen at once, so a code "ab" could never be reached.
    const QString keys = m_typed + key.toLower();
    button = Exact(codes, keys);
    if (button >= 0) {
        Finish();
        return Step::Chosen;
    }
    // On NoCode the open keys and the running timer are left as they were; the timer is not
    // restarted.
    if (!Longer(codes, keys))
        return Step::NoCode;
    m_typed = keys;
    m_timer->start();
    ShowHint(codes);
    return Step::Partial;
}

void CodeTyping::Finish()
{
    m_typed.clear();
    m_timer->stop();
    HideHint();
}

void CodeTyping::ShowHint(const Codes &codes)
{
    // The hint is made a child of the grid's parent so that it can lie outside the grid's own
    // area; a grid without a parent shows no hint.
    QWidget *host = m_grid.parentWidget();
    if (!host)
        return;
    QLabel *hint = m_hint.data();
    if (!hint) {
        hint = new QLabel(host);
        hint->setObjectName(m_grid.objectName() + QStringLiteral("_codeHint"));
        hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        hint->setFocusPolicy(Qt::NoFocus);
        hint->setAutoFillBackground(true);
        hint->setFrameShape(QFrame::Box);
        hint->setMargin(2);
        hint->setPalette(QPalette(QColor(0xff, 0xff, 0xdc))); // a tooltip's pale yellow
        m_hint = hint;
    }
    // The keys so far, then every button they may still name with its whole code.
    QStringList parts{m_typed + QStringLiteral("…")};
    for (const Code &code : codes) {
        if (code.keys.startsWith(m_typed))
            parts << code.keys + QLatin1Char(' ') + code.caption;
    }
    hint->setText(parts.join(QStringLiteral("  ")));
    hint->adjustSize();

    // Under the current cell, or over it where there is no room below.
    const QRect cell = m_grid.visualRect(m_grid.currentIndex());
    const QSize size = hint->size();
    QPoint at = m_grid.viewport()->mapTo(host, cell.bottomLeft() + QPoint(0, 2));
    // For example, with a host 300 high, a cell bottom at 290 and a hint 20 high, 292 + 20 exceeds
    // 300, so the hint moves above the cell, 22 pixels over its top.
    if (at.y() + size.height() > host->height())
        at = m_grid.viewport()->mapTo(host, cell.topLeft() - QPoint(0, size.height() + 2));
    // Keeps the hint inside the host's width; a hint wider than the host starts at x 0.
    at.setX(qBound(0, at.x(), qMax(0, host->width() - size.width())));
    hint->move(at);
    hint->raise();
    hint->show();
}

QLabel *CodeTyping::Hint() const
{
    return m_hint.data();
}

void CodeTyping::HideHint()
{
    if (QLabel *hint = m_hint.data())
        hint->hide();
}
