/*
 * Picks the offered speed step nearest to any percent and builds each step's menu item name and
 * caption.
 */
#include "audio/PlaybackSpeed.h"

#include <cstdlib>

int PlaybackSpeed::Nearest(int percent)
{
    int best = kNormal;
    for (const int step : kSteps) {
        // A tie keeps the earlier choice: 75 gives 70, but 95 stays at 100.
        if (std::abs(step - percent) < std::abs(best - percent))
            best = step;
    }
    return best;
}

QString PlaybackSpeed::ItemName(int percent)
{
    return QStringLiteral("mnuAudioSpeed%1").arg(percent);
}

QString PlaybackSpeed::Caption(int percent)
{
    return QStringLiteral("%1 %").arg(percent);
}
