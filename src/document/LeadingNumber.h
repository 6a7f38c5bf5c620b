#pragma once

#include <QStringView>

// The number at the start of a text, as the sheets and the plot pass read it:
// leading spaces (ordinary, tab, ideographic) are skipped, then an optional sign,
// digits and at most one decimal point are taken; anything after is ignored.
// A text without a leading number gives 0 ("", "abc", "-", ".").
double LeadingNumber(QStringView text);

// LeadingNumber in single precision, as the plot layers compare it: values
// beyond the float range (a pressure of "1" and 45 zeros) are clamped to the
// largest float of their sign, so that every range check still rejects them.
float LeadingFloat(QStringView text);

// LeadingNumber rounded to a whole number the way the plot pass reads a wind
// force: halves go to the even neighbour. Values beyond the 16-bit range are
// clamped to it, so that a range check on the result still rejects them.
qint16 LeadingInt16(QStringView text);
