// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/BeijingTime.h"
#include "chardata/CalendarError.h"

namespace chardata {

// The equation of time at a moment: apparent solar time less mean solar time, by the series of
// Meeus (Astronomical Algorithms, ch. 28) from the sun's mean longitude and anomaly; within
// about 5 seconds of PyEphem's apparent sun from 1900 to 2100.
std::chrono::seconds equationOfTime(BeijingTime moment);

// How far true solar time at a longitude (degrees east) is ahead of Beijing time: four
// minutes per degree east of 120°E, plus the equation of time.
std::chrono::seconds trueSolarTimeOffset(double longitude, BeijingTime moment);

// A birthplace's longitude, refused outside China (73°E to 135°E, with a little margin).
Checked<double> checkedLongitude(double longitude);

} // namespace chardata
