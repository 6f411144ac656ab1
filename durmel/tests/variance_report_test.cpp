// The variance partitioning with its reliabilities, and the reciprocity and self
// correlations, on hand-made vectors; expected lines from the layouts.
#include <gtest/gtest.h>

#include "durmel/variance_report.h"
#include "in_process.h"

namespace {

using namespace durmel::testing;
using durmel::Marks40;
using durmel::SummaryVectors;
using durmel::Vector40;

// A plain array that counts from 0, beside vectors that count from 1: kNames[0] names variable 1.
// The marks count from 0 as well, so c[20] goes with entry 21.
const records::Name kNames[] = {records::Name("      LIKE"), records::Name("     TRUST")};
const records::Text<8> kMothers("MOTHERS");
const records::Text<8> kChildren("CHILDREN");

// The total vector is passed by reference because VARCOM writes to it, and the tests read it back
// or use it again in a later call.
std::vector<std::string> varcom(Vector40 a, Vector40 p, Vector40 r, int N, float H1, float H2,
                                Vector40& total, int direction, Marks40 am = {}, Marks40 pm = {}) {
  return runStage("", [&](durmel::Units& u) {
           durmel::VARCOM(u.out, a, p, r, N, kNames, am, pm, H1, H2, total, direction);
         })
      .out;
}

TEST(Varcom, PartitioningReliabilitiesAndTheirGuards) {
  Vector40 a, p, r, total;
  a(1) = 2.0f, p(1) = 1.0f, r(1) = 1.0f;     // shares .5 .25 .25
  // Negative variances are printed as they are but count as 0 in the shares. The positive sum of
  // this variable is then 0, and the shares are set to 0 instead of dividing by it.
  a(2) = -1.0f, p(2) = 0.0f, r(2) = -0.5f;   // nothing positive: all 0
  total(1) = 0.0f;                           // not above 0: becomes 1
  total(2) = -3.0f;
  Marks40 am, pm;
  am.c[0] = '*';
  pm.c[1] = '*';
  const std::vector<std::string> lines = varcom(a, p, r, 2, 4.5f, 4.5f, total, 0, am, pm);
  const std::vector<std::string> expected = {
      "",
      "            ABSOLUTE VARIANCE PARTITIONING",
      "",
      "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP ",
      "         LIKE     2.000     1.000     1.000",
      "        TRUST    -1.000     0.000    -0.500",
      "",
      "            RELATIVE VARIANCE PARTITIONING",
      "",
      "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP",
      "         LIKE     0.500*    0.250      0.250",
      "        TRUST     0.000     0.000*     0.000",
      "",
      "",
      "            RELIABILITY OF EFFECT ESTIMATES",
      "",
      "                  ACTOR      PARTNER",
      // 2 / (2 + 1 / 4.5) and 1 / (1 + 1 / 4.5); no variance above 1e-6: 0
      "          LIKE    0.900        0.818",
      "         TRUST    0.000        0.000",
      "      (BASED ON  4.5 PEOPLE)",
  };
  EXPECT_EQ(lines, expected) << joined(lines);
  // Both the 0 and the -3 come back as 1, so the caller's own scale is changed.
  EXPECT_EQ(total(1), 1.0f);
  EXPECT_EQ(total(2), 1.0f);
}

TEST(Varcom, SecondDirectionScaleAndUnequalSizes) {
  Vector40 a, p, r, total;
  // The second direction's values start at entry 21. The shares divide by the positive sum 1 + 2 =
  // 3 and are scaled by total: 0.5 * 1 / 3 = 0.167 and 0.5 * 2 / 3 = 0.333.
  a(21) = 1.0f, p(21) = 2.0f, r(21) = -8.0f;  
  total(21) = 0.5f;                           // shares of half the variance
  // Unequal sizes show which one each effect uses: the actor reliability takes H2 = 12, the
  // partner reliability H1 = 8.
  const std::vector<std::string> lines = varcom(a, p, r, 1, 8.0f, 12.0f, total, 1);
  const std::vector<std::string> tail = {
      "         LIKE     1.000     2.000    -8.000",
      "",
      "            RELATIVE VARIANCE PARTITIONING",
      "",
      "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP",
      "         LIKE     0.167     0.333      0.000",
      "",
      "",
      "            RELIABILITY OF EFFECT ESTIMATES",
      "",
      "                  ACTOR      PARTNER",
      // actor: 1 / (1 - 8 / 12) = 3; partner: 2 / (2 - 8 / 8), divisor 1: 2
      "          LIKE    3.000        2.000",
      "      (ACTOR BASED ON 12 PARTNERS AND PARTNER BASED ON  8 ACTORS)",
  };
  EXPECT_TRUE(endsWith(lines, tail)) << joined(lines);

  // A reliability whose divisor is 0 prints 0, never an infinity.
  a(21) = 1.0f, p(21) = 1.0f, r(21) = -8.0f;
  const std::vector<std::string> zero = varcom(a, p, r, 1, 8.0f, 8.0f, total, 1);
  // The last line gives the sizes, so the reliabilities are in the one before it. Both divisors
  // are 1 - 8 / 8 = 0.
  EXPECT_EQ(zero[zero.size() - 2], "          LIKE    0.000        0.000") << joined(zero);

  // No sizes (constructs): no reliability section.
  const std::vector<std::string> none = varcom(a, p, r, 1, 0.0f, 0.0f, total, 1);
  // The scale is still 0.5, since a total above 0 is kept: 0.5 * 1 / 2 = 0.25.
  EXPECT_EQ(none.back(), "         LIKE     0.250     0.250      0.000") << joined(none);
}

std::vector<std::string> actpa(const SummaryVectors& w, int N, int self, int design) {
  return runStage("", [&](durmel::Units& u) {
           durmel::ACTPA(u.out, w, N, kNames, kMothers, kChildren, self, design);
         })
      .out;
}

TEST(Actpa, SymmetricReciprocityWithWarningsAndLimits) {
  SummaryVectors w;
  // 1 / sqrt(4 * 1) = 0.5. In a symmetric block the relationship correlation divides by the one
  // variance, 3 / 2 = 1.5.
  w.actor(1) = 4.0f, w.partner(1) = 1.0f, w.actorPartner(1) = 1.0f;  // .5
  w.relationship(1) = 2.0f, w.relationshipCovariance(1) = 3.0f;      // 1.5: limited to 1
  w.actorPartnerMarks.c[0] = '*';                                    // actor not marked: ?
  w.partnerMarks.c[0] = '*';
  w.relationshipMarks.c[0] = '*';
  // A variance equal to the limit does not pass; the bare quotient would be 1 / sqrt(0.00001),
  // about 316.
  w.actor(2) = 0.00001f, w.partner(2) = 1.0f, w.actorPartner(2) = 1.0f;  // not above: 0
  w.relationship(2) = 0.0f, w.relationshipCovariance(2) = 1.0f;
  const std::vector<std::string> expected = {
      "",
      "            RECIPROCITY CORRELATIONS",
      "",
      "     VARIABLE ACTOR-PARTNER RELATIONSHIP",
      "         LIKE     0.500*?   1.000*",
      "        TRUST     0.000     0.000 ",
  };
  EXPECT_EQ(actpa(w, 2, 0, 0), expected) << joined(actpa(w, 2, 0, 0));
  EXPECT_TRUE(actpa(w, 2, 0, 2).empty());  // a half block has no reciprocity section
}

TEST(Actpa, AsymmetricReciprocityAndSelfCorrelations) {
  SummaryVectors w;
  // An actor variance pairs with the partner variance of the other direction: entry 1 with 21
  // gives -1 / sqrt(4 * 1) = -0.5, entry 21 with 1 gives 2 / sqrt(4 * 4) = 0.5.
  w.actor(1) = 4.0f, w.partner(21) = 1.0f, w.actorPartner(1) = -1.0f;   // subgroup 1: -.5
  w.partner(1) = 4.0f, w.actor(21) = 4.0f, w.actorPartner(21) = 2.0f;   // subgroup 2: .5
  // -5 / sqrt(1 * 4) = -2.5 is cut to -1, so the limit holds on the negative side too.
  w.relationship(1) = 1.0f, w.relationship(21) = 4.0f, w.relationshipCovariance(1) = -5.0f;
  w.actorPartnerMarks.c[20] = '*';
  w.actorMarks.c[20] = '*';
  w.partnerMarks.c[0] = '*';  // both variances of subgroup 2 marked: no warning
  // The partner variance crosses over here as well: 0.25 / sqrt(1 * 1) uses entry 21, while entry
  // 1 would give 0.125.
  w.self(1) = 1.0f, w.selfActor(1) = 1.0f, w.selfPartner(1) = 0.25f;  // .5, .25
  w.selfActorMarks.c[0] = '*';  // actor variance not marked: ?
  w.self(21) = 0.00001f, w.selfActor(21) = 1.0f;  // not above the threshold: 0 and 0
  const std::vector<std::string> expected = {
      "",
      "            RECIPROCITY CORRELATIONS",
      "",
      "                   ACTOR-PARTNER",
      "     VARIABLE  MOTHERS   CHILDREN  RELATIONSHIP",
      "         LIKE    -0.500     0.500*    -1.000 ",
      "",
      "               SELF CORRELATIONS",
      "",
      "     VARIABLE     ACTOR    PARTNER",
      "          MOTHERS ",
      "         LIKE     0.500*?   0.250  ",
      "",
      "          CHILDREN",
      "         LIKE     0.000     0.000  ",
  };
  const std::vector<std::string> lines = actpa(w, 1, 1, 1);
  EXPECT_EQ(lines, expected) << joined(lines);

  // No subgroup-1 self variance above 0.00001: no self correlations at all.
  w.self(1) = 0.00001f;
  // Subgroup 1 alone decides whether the section appears: a variance of 5 in subgroup 2 does not
  // bring it back. The six lines left are the reciprocity section.
  w.self(21) = 5.0f;
  const std::vector<std::string> reciprocityOnly = actpa(w, 1, 1, 1);
  EXPECT_EQ(reciprocityOnly.size(), 6u) << joined(reciprocityOnly);
}

}  // namespace
