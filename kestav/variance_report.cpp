/*
 * Writes the variance block for K rows as up to five tables in fixed order: absolute variances,
 * relative shares, reliabilities, reciprocity correlations and self correlations. VARCOM walks
 * parallel arrays once per table, works out a row's figures just before writing it, and takes the
 * marks from two arrays shared by the tables. Small helpers turn zero divisors into 0 and keep
 * correlations within -1 and 1. Group size decides whether reliabilities appear, and the self
 * option together with the self variances decides the last table.
 */
#include "kestav/variance_report.h"

#include <algorithm>
#include <cmath>

namespace kestav {

namespace {

// Guards the divisions and square roots against tiny or negative variances. Reliability and
// reciprocity need a value strictly above it; the self correlations also accept an actor or
// partner variance equal to it.
constexpr float kSmallVariance = 0.00001f;

// A correlation beyond +-1 (by rounding) is set to +-1 with its sign.
float limited(float r) { return r * r > 1.0f ? std::copysign(1.0f, r) : r; }

// A ratio whose divisor is 0 is reported as 0, never as an infinity or a NaN.
float ratio(float x, float d) { return d == 0.0f ? 0.0f : x / d; }

// Reliabilities of the actor and partner effect estimates of a group of size g.
void reliabilities(float A, float P, float R, float RRPrime, float g, float& actor,
                   float& partner) {
  actor = 0.0f;
  partner = 0.0f;
  // Zero for a group of 2, and also for a size of 0, which VARCOM never passes.
  const float d = (g - 2.0f) * g;
  if (d == 0.0f) return;  // no error variance can be formed: reported as 0
  // Error variance of an effect estimate. With R = 3, RRPrime = 1.2 and g = 5 it is 3 * 4/15 +
  // 1.2/15 = 0.88, so A = 2 gives 2 / 2.88 = 0.694.
  const float e = R * (g - 1.0f) / d + RRPrime / d;
  // A negative RRPrime can make e negative and A + e exactly 0, which the limit on A does not
  // catch; ratio does.
  if (A > kSmallVariance) actor = ratio(A, A + e);
  if (P > kSmallVariance) partner = ratio(P, P + e);
}

}  // namespace

// The variance partitioning block of one list of rows (dyadic variables or constructs).
void VARCOM(records::RecordWriter& out, const float* A, const float* P, const float* R,
            const float* AP, const float* RRPrime, int K, const records::Name* names,
            const float* SS, const float* SA, const float* SP, int SelfMeasureOption,
            const SignificanceMarks& FirstMarks, const SignificanceMarks& SecondMarks,
            float GroupSize, float* PartitionTotal) {
  // Marks are looked up by 1-based number: k for variances, 20 + k for reciprocity, 40 + k for
  // self correlations. The ranges stay apart only while K is at most 20; row 21 would read the
  // first row's reciprocity mark.
  auto first = [&](int i) { return FirstMarks.c[i - 1]; };
  auto second = [&](int i) { return SecondMarks.c[i - 1]; };
  char blank = ' ';

  out.write("(/,12X,'ABSOLUTE VARIANCE PARTITIONING',/,/,"
            "'     VARIABLE     ACTOR   PARTNER  RELATIONSHIP ')");
  for (int k = 1; k <= K; ++k) {
    out.write("(3X,A10,2F10.3,F11.3)", names[k - 1], A[k - 1], P[k - 1], R[k - 1]);
  }

  out.write("(/,12X,'RELATIVE VARIANCE PARTITIONING',/,/,"
            "'     VARIABLE     ACTOR   PARTNER  RELATIONSHIP')");
  for (int k = 1; k <= K; ++k) {
    // Changes the caller's array: a total of 0 or less becomes 100, so the shares print as
    // percentages.
    if (PartitionTotal[k - 1] <= 0.0f) PartitionTotal[k - 1] = 100.0f;
    const float total = PartitionTotal[k - 1];
    // Negative estimates count as 0 here, though the absolute table prints them as they are.
    // Variances 2, -1 and 3 with a total of 1 give 0.4, 0 and 0.6, so the shares still add up to
    // the total.
    const float a = std::max(A[k - 1], 0.0f);
    const float p = std::max(P[k - 1], 0.0f);
    const float r = std::max(R[k - 1], 0.0f);
    const float sum = a + p + r;
    const float actorShare = ratio(a * total, sum);
    const float partnerShare = ratio(p * total, sum);
    const float relationshipShare = ratio(r * total, sum);
    char actorMark = first(k);
    char partnerMark = second(k);
    records::ItemList line;
    // Items must follow the order of the format below. The blank fills the second A1, the column
    // where the correlation tables put their warning.
    line.add(names[k - 1]).add(actorShare).addText(&actorMark, 1).addText(&blank, 1);
    line.add(partnerShare).addText(&partnerMark, 1).addText(&blank, 1).add(relationshipShare);
    out.write("(3X,A10,F10.3,2A1,F8.3,2A1,F9.3)", line);
  }

  if (GroupSize != 0.0f) {
    out.write("(/,/,12X,'RELIABILITY OF EFFECT ESTIMATES',/,/,18X,'ACTOR       PARTNER')");
    for (int k = 1; k <= K; ++k) {
      float actor = 0.0f;
      float partner = 0.0f;
      reliabilities(A[k - 1], P[k - 1], R[k - 1], RRPrime[k - 1], GroupSize, actor, partner);
      out.write("(4X,A10,F9.3,3X,F10.3)", names[k - 1], actor, partner);
    }
    // The closing slash adds an empty line to the one that opens the next heading, so two separate
    // the tables.
    out.write("(9X,'(BASED ON GROUP SIZE OF ',F5.2,')',/)", GroupSize);
  }

  out.write("(/,12X,'RECIPROCITY CORRELATIONS',/,/,"
            "'     VARIABLE',' ACTOR-PARTNER RELATIONSHIP')");
  for (int k = 1; k <= K; ++k) {
    const float a = A[k - 1];
    const float p = P[k - 1];
    const float r = R[k - 1];
    float actorPartner = 0.0f;
    // Both variances are tested one by one, because two negative ones would have a positive
    // product and pass a test on a * p.
    if (a > kSmallVariance && p > kSmallVariance) actorPartner = AP[k - 1] / std::sqrt(a * p);
    float relationship = 0.0f;
    if (r > kSmallVariance) relationship = RRPrime[k - 1] / r;
    actorPartner = limited(actorPartner);
    relationship = limited(relationship);
    // The covariance is significant while a variance it rests on is not.
    char warning = first(20 + k) != ' ' && (first(k) == ' ' || second(k) == ' ') ? '?' : ' ';
    char actorPartnerMark = first(20 + k);
    char relationshipMark = second(20 + k);
    records::ItemList line;
    line.add(names[k - 1]).add(actorPartner).addText(&actorPartnerMark, 1).addText(&warning, 1);
    line.add(relationship).addText(&relationshipMark, 1).addText(&blank, 1);
    out.write("(3X,A10,F10.3,2A1,3X,F8.3,2A1)", line);
  }

  if (SelfMeasureOption == 0) return;
  bool anySelfVariance = false;
  // Looks ahead over the rows so that the heading is not written without a row beneath it.
  for (int k = 1; k <= K; ++k) anySelfVariance = anySelfVariance || SS[k - 1] > kSmallVariance;
  if (!anySelfVariance) return;

  out.write("(/,15X,'SELF CORRELATIONS',/,/,5X,'VARIABLE','     ACTOR    PARTNER')");
  for (int k = 1; k <= K; ++k) {
    const float s = SS[k - 1];
    // Written as a negation so that a NaN self variance is skipped as well.
    if (!(s > kSmallVariance)) continue;
    float actor = 0.0f;
    if (A[k - 1] >= kSmallVariance) actor = SA[k - 1] / std::sqrt(s * A[k - 1]);
    float partner = 0.0f;
    if (P[k - 1] >= kSmallVariance) partner = SP[k - 1] / std::sqrt(s * P[k - 1]);
    actor = limited(actor);
    partner = limited(partner);
    char actorMark = first(40 + k);
    char partnerMark = second(40 + k);
    // Each self correlation is checked only against its own variance, actor or partner, and only a
    // '*' can raise the warning; in the reciprocity table any nonblank mark does, and either
    // variance counts.
    char actorWarning = actorMark == '*' && first(k) == ' ' ? '?' : ' ';
    char partnerWarning = partnerMark == '*' && second(k) == ' ' ? '?' : ' ';
    records::ItemList line;
    line.add(names[k - 1]).add(actor).addText(&actorMark, 1).addText(&actorWarning, 1);
    line.add(partner).addText(&partnerMark, 1).addText(&partnerWarning, 1);
    out.write("(3X,A10,F10.3,2A1,F8.3,2A1,F9.3)", line);
  }
}

}  // namespace kestav
