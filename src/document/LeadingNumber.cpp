#include "document/LeadingNumber.h"

#include <cmath>
#include <limits>

double LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\u3000'))
        ++i;

    double sign = 1.0;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            sign = -1.0;
        ++i;
    }

    double value = 0.0;
    double scale = 0.0; // 0 until the decimal point is seen, then 0.1, 0.01, ...
    bool seenPoint = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            const int digit = c - u'0';
            if (!seenPoint) {
                value = value * 10.0 + digit;
            } else {
                value += digit * scale;
                scale /= 10.0;
            }
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            scale = 0.1;
        } else {
            break;
        }
    }
    return sign * value;
}

float LeadingFloat(QStringView text)
{
    const double value = LeadingNumber(text);
    constexpr double hi = std::numeric_limits<float>::max();
    if (value >= hi)
        return std::numeric_limits<float>::max();
    if (value <= -hi)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

qint16 LeadingInt16(QStringView text)
{
    const double value = std::nearbyint(LeadingNumber(text)); // default rounding: half to even
    constexpr double lo = std::numeric_limits<qint16>::min();
    constexpr double hi = std::numeric_limits<qint16>::max();
    if (value <= lo)
        return std::numeric_limits<qint16>::min();
    if (value >= hi)
        return std::numeric_limits<qint16>::max();
    return static_cast<qint16>(value);
}
