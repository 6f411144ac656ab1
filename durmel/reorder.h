// Reorder records: completing a one-subgroup record, turning person-to-position
// into position-to-person form, and the checks that keep every order a
// permutation of the group's persons.
#pragma once

#include <string_view>

#include "durmel/group_tables.h"
#include "records/records.h"

namespace durmel {

// Persons 1..N of a group (both subgroups), by position or by person.
using Order = numeric::Vec<int, kMaxGroupPersons>;

// Completes ORDER(1..N) (a subgroup-1-only or subgroup-2-only record) and inverts
// it in place: ORDER(f) becomes the person whose data stand at position f. A sum
// that fits no case draws the warning and the numbers are inverted as read; a
// number outside 1..N, or an inverted order that is not a permutation, ends the
// run with a message naming `card`.
void REOD(records::RecordWriter& out, Order& ORDER, int N, int N1, std::string_view card);

// With block-person input each subgroup keeps its own positions (persons 1..N1 at
// positions 1..N1): a column order that moves a person across ends the run.
void checkBlockPositions(records::RecordWriter& out, const Order& order, int N, int N1,
                         std::string_view card);

}  // namespace durmel
