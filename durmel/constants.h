// What depends only on the subgroup sizes: the constants of the current sizes (set
// again after drops), the person record lengths and the inverse of the block
// coefficient matrix.
#pragma once

#include "numeric/table.h"

namespace durmel {

struct Constants {
  int N = 0;           // N1 + N2
  int N1Plus1 = 0;     // number of the first person of subgroup 2
  float FN = 0;        // N
  float FN1 = 0;       // N1
  float FN2 = 0;       // N2
  float FN1Less1 = 0;  // N1 - 1
  float FN2Less1 = 0;  // N2 - 1
  float RelationshipDivisor = 0;  // (N1 - 1)(N2 - 1), as FN1 FN2 - FN + 1
  float H1 = 0;  // actors behind a partner effect, for the reliabilities
  float H2 = 0;  // partners behind an actor effect
  float PairCount = 0;  // scores of a group: 2 N1 N2, N1 N2 in a half block
  float PooledDf = 0;   // (N1 - 1) + (N2 - 1)

  int L1 = 0;  // person record length, subgroup-1 rows
  int L2 = 0;  // person record length, subgroup-2 rows
  int SelfBlockCount = 0;
  // 1 when the data file holds self values (the problem record's self measures);
  // stays so when the first group turns the self analysis off.
  int SelfValuesInData = 0;

  numeric::Mat<float, 12, 12> Cinv;  // inverse of the block coefficient matrix
};

}  // namespace durmel
