#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QTimer;
class SheetGrid;

// The typed codes of one grid: keys gathered until they name one keypad button (no code
// begins another). Keys that begin codes stay open until the key that completes one, a key
// that does not, Finish() or kWaitMs without a key; meanwhile a small hint under the
// current cell shows them and the buttons they may still name.
class CodeTyping : public QObject
{
    Q_OBJECT
public:
    struct Code
    {
        QString keys;    // lower case
        QString caption; // as the hint shows the button
        int button;      // the button's index on its keypad
    };
    using Codes = QList<Code>;

    enum class Step {
        NoCode,  // the key neither makes a code nor goes on with the open one: nothing changed
        Chosen,  // button names the code's button; the code is closed
        Partial, // the keys so far begin a code
    };

    static constexpr int kWaitMs = 1500;

    explicit CodeTyping(SheetGrid &grid, QObject *parent = nullptr);

    // One key typed into a cell that answers to codes. Letters count in either case.
    Step Type(const Codes &codes, QChar key, int &button);
    bool IsOpen() const { return !m_typed.isEmpty(); }
    // Drops the keys of the open code.
    void Finish();

    // The button whose code is exactly keys, or -1.
    static int Exact(const Codes &codes, const QString &keys);
    // True when a code starts with keys and is longer.
    static bool Longer(const Codes &codes, const QString &keys);

    // The hint while a code is open (nullptr before the first one).
    QLabel *Hint() const;

private:
    void ShowHint(const Codes &codes);
    void HideHint();

    SheetGrid &m_grid;
    QTimer *m_timer;
    QPointer<QLabel> m_hint;
    QString m_typed;
};
