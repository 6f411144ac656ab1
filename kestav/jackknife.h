// The within-group jackknife: every variance component of a group estimated again
// with each person left out, its spread turned into a t ratio and added to the
// problem's test sums.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/problem.h"

namespace kestav {

// The t ratio E * sqrt((F + 1) / (F * D)) of an estimate whose leave-one-out
// estimates deviate from it by the sum of squares D; 0 when D is below 1.0E-7.
float BAJ(float E, float D, float F);

// Jackknife t ratios of the group's AA, PP, AP, RR and R' into group.JackknifeT,
// and the scaled spreads into pooled.TestSums. The group's means are read only.
void JJ(const Problem& problem, const GroupSetup& setup, GroupTables& group,
        PooledTables& pooled);

}  // namespace kestav
