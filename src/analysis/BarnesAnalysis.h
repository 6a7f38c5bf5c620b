#pragma once

#include "analysis/AnalysisGrid.h"

#include <vector>

// Objective analysis of sea-level pressure by Barnes successive correction in two passes:
//   S. L. Barnes, 1964: A technique for maximizing details in numerical weather map
//     analysis. J. Appl. Meteor. 3, 396–409.
//   S. L. Barnes, 1973: Mesoscale objective map analysis using weighted time-series
//     observations. NOAA Tech. Memo. ERL NSSL-62.
//   S. E. Koch, M. desJardins and P. J. Kocin, 1983: An interactive Barnes objective map
//     analysis scheme for use with satellite and conventional data. J. Climate Appl.
//     Meteor. 22, 1487–1503.
//
// All distances are kilometres in the analysis plane (PolarStereographic.h).
// 1. Spacing: Δn = the mean distance from each observation to its nearest neighbour.
// 2. Weight parameter: κ₀ = 5.052·(2Δn/π)² km²; the second
//    pass uses γκ₀ with 0.2 ≤ γ ≤ 1 (0.3 by default).
// 3. Weight of an observation at distance r: w = exp(−r²/κ). A pass uses the
//    observations with r² ≤ 20κ of the point (w ≥ e⁻²⁰ there; nothing beyond).
// 4. First pass: g₀ = Σwf / Σw.
// 5. Second pass: g₁ = g₀ + Σw′(f − g₀(obs)) / Σw′, w′ with γκ₀, where g₀(obs) is the first
//    pass evaluated directly at each observation (not interpolated from the grid).
// 6. A grid point is missing when fewer than 3 observations lie within a pass's radius,
//    when no observation lies within 2Δn (a data void, where the analysis would only
//    extrapolate), or when it lies outside the grid's box.
// For a wave of wavelength λ on a regular lattice the first pass keeps the fraction
// D₀ = exp(−5.052·(2Δn/λ)²) of the amplitude and the two passes
// D₁ = D₀ + D₀^γ − D₀^(1+γ) (Koch et al. 1983): for γ = 0.3 and λ = 3, 4, 6, 8 and
// 10 Δn, 0.562, 0.774, 0.933, 0.976 and 0.989.
//
// The weight is separable, exp(−(dx² + dy²)/κ) = exp(−dx²/κ)·exp(−dy²/κ), so each
// observation needs one exponential per grid column and per grid row of its disc and a
// multiply-add per grid point inside it: a few million operations for the chart.

inline constexpr double kDefaultGamma = 0.3;
inline constexpr double kMinimumGamma = 0.2;
inline constexpr double kMaximumGamma = 1.0;

struct BarnesField
{
    double spacingKm = 0.0; // Δn
    double kappaKm2 = 0.0;  // κ₀
    double gamma = kDefaultGamma;
    AnalysisGrid grid;                     // g₁
    std::vector<double> firstPassAtPoints; // g₀ at each observation
};

// The mean nearest-neighbour distance of the points (km); 0 for fewer than two.
double MeanNearestNeighbour(const std::vector<PlanePoint> &points);

// The two passes over the observations (points in km, values in hPa, the same count,
// at least 3 for any grid value) on the grid. gamma is clamped to 0.2 … 1.
BarnesField RunBarnes(const std::vector<PlanePoint> &points, const std::vector<double> &values, double gamma,
                      const GridGeometry &geometry);
