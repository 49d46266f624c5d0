/*
 * Adds up the enabled wind zones and describes their one setting.
 */
#include "engine/particles/wind_zone.h"

#include "engine/reflect/type.h"

namespace kavrix {

Vector3 WindZone::Total() {
    Vector3 total;
    // Strengths 2 and 3 facing the same way give 5; opposed, they leave 1.
    for (const WindZone* zone : Census<WindZone>::All()) total += zone->transform().forward() * zone->windMain;
    return total;
}

void WindZone::Describe(Type<WindZone>& type) {
    type.Extends<Behaviour>().Field("windMain", &WindZone::windMain, Stored | Script);
}

}  // namespace kavrix
