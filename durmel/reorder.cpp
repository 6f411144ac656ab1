#include "durmel/reorder.h"

#include "engine/report_tables.h"

namespace durmel {

namespace {

// The completion of a record whose sum is not N(N + 1)/2.
void complete(records::RecordWriter& out, Order& ORDER, int N, int N1) {
  const int N2 = N - N1;
  int S = 0;
  for (int i = 1; i <= N; ++i) S += ORDER(i);
  const int S0 = N * (N + 1) / 2;
  const int S1 = N1 * (N1 + 1) / 2;
  if (S == S0) return;
  // Where the two one-subgroup sums coincide, zeros after the first N2 places
  // make the record a subgroup-2 one.
  bool secondOnly = S == S0 - S1;
  if (secondOnly && S == S1) {
    for (int i = N2 + 1; i <= N && secondOnly; ++i) secondOnly = ORDER(i) == 0;
  }
  if (S == S1 && !secondOnly) {
    for (int i = N1 + 1; i <= N; ++i) ORDER(i) = i;
  } else if (secondOnly) {
    const Order old = ORDER;
    for (int i = 1; i <= N1; ++i) ORDER(i) = i;
    for (int k = 1; k <= N2; ++k) ORDER(N1 + k) = old(k);
  } else {
    out.write("(3X,'LIKELY ERROR IN REORDER, ANALYSIS CONTINUING')");
  }
}

}  // namespace

// Completes and inverts a reorder record.
void REOD(records::RecordWriter& out, Order& ORDER, int N, int N1, std::string_view card) {
  complete(out, ORDER, N, N1);
  for (int i = 1; i <= N; ++i) {
    if (ORDER(i) < 1 || ORDER(i) > N) {
      out.write("(/,6X,A,' HOLDS A NUMBER OUTSIDE 1 TO',I3)", card, N);
      engine::FINI(out);
    }
  }
  const Order T = ORDER;
  for (int i = 1; i <= N; ++i) ORDER(T(i)) = i;
  Order seen;
  for (int f = 1; f <= N; ++f) {
    if (seen(ORDER(f))++ != 0) {
      out.write("(/,6X,A,' DOES NOT NAME EVERY PERSON ONCE')", card);
      engine::FINI(out);
    }
  }
}

// Stops the run when a position of one subgroup holds a person of the other.
void checkBlockPositions(records::RecordWriter& out, const Order& order, int N, int N1,
                         std::string_view card) {
  for (int c = 1; c <= N; ++c) {
    if ((c <= N1) != (order(c) <= N1)) {
      out.write("(/,6X,A,' MOVES A PERSON INTO THE OTHER SUBGROUP',/,6X,"
                "'NOT ALLOWED WITH BLOCK-PERSON INPUT')",
                card);
      engine::FINI(out);
    }
  }
}

}  // namespace durmel
