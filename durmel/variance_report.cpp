/*
 * Prints variance tables to the given writer: VARCOM the absolute and relative partitioning with
 * the reliabilities, ACTPA the reciprocity and self correlations. Both read vectors that hold two
 * directions in one, the second starting kDirectionOffset entries after the first. Rows count from
 * 1, while the names and the characters of the marks count from 0. Quotients go through small
 * helpers that turn an unusable divisor or result into 0, so a degenerate variance still prints as
 * a number. The functions keep no state between calls, but VARCOM can change the caller's
 * PartitionTotal.
 */
#include "durmel/variance_report.h"

#include <algorithm>
#include <cmath>

namespace durmel {

namespace {

// An actor or partner variance at or below this gives a reliability of 0.
constexpr float kReliableVariance = 0.000001f;
// The floor for variances under a correlation; dividing by a smaller one would turn noise into a
// large coefficient.
constexpr float kCorrelatedVariance = 0.00001f;

// A ratio whose divisor is 0 (or not a number) is reported as 0, never as an
// infinity or a NaN.
float ratio(float x, float d) {
  const float r = d == 0.0f ? 0.0f : x / d;
  // The second test also catches a quotient too large for a float, which the test for 0 lets
  // through.
  return std::isfinite(r) ? r : 0.0f;
}

// A correlation limited to -1..+1; one that is not a number is 0.
float limited(float r) {
  if (r > 1.0f) return 1.0f;
  if (r < -1.0f) return -1.0f;
  // A NaN fails both comparisons above and is the one value unequal to itself, so it ends here as
  // 0.
  return r == r ? r : 0.0f;
}

// The correlation of a covariance with two variances, 0 unless both are above
// the threshold.
float correlation(float cov, float va, float vb) {
  // Written as a negated "both above" so that a NaN variance, which fails every comparison, also
  // gives 0 and never reaches the square root.
  if (!(va > kCorrelatedVariance && vb > kCorrelatedVariance)) return 0.0f;
  return limited(cov / std::sqrt(va * vb));
}

// Positions count from 1 like the vector rows; position 0 would read before the array.
char mark(const Marks40& m, int position) { return m.c[position - 1]; }

// "?" when a covariance is marked while a variance it rests on is not.
char warning(char covarianceMark, char firstMark, char secondMark) {
  return covarianceMark == '*' && (firstMark == ' ' || secondMark == ' ') ? '?' : ' ';
}

// Writes one correlation line of the reciprocity or self tables; the line ends
// after the last of the given items.
void correlationLine(records::RecordWriter& out, const records::ItemList& items) {
  out.write("(3X,A10,F10.3,2A1,F8.3,2A1,F9.3,A1)", items);
}

}  // namespace

// Absolute and relative variance partitioning of N rows of one direction, and the
// reliabilities when H1 + H2 is not 0.
void VARCOM(records::RecordWriter& out, const Vector40& actor, const Vector40& partner,
            const Vector40& relationship, int N, const records::Name* names,
            const Marks40& actorMarks, const Marks40& partnerMarks, float H1, float H2,
            Vector40& PartitionTotal, int direction) {
  // Only the vectors and marks are shifted by direction; the names are the same for both and stay
  // at v - 1.
  const int o = direction == 1 ? kDirectionOffset : 0;
  out.write("(/,12X,'ABSOLUTE VARIANCE PARTITIONING',/,/,"
            "'     VARIABLE     ACTOR   PARTNER  RELATIONSHIP ')");
  for (int v = 1; v <= N; ++v) {
    out.write("(3X,A10,3F10.3)", names[v - 1], actor(v + o), partner(v + o), relationship(v + o));
  }

  out.write("(/,12X,'RELATIVE VARIANCE PARTITIONING',/,/,"
            "'     VARIABLE     ACTOR   PARTNER  RELATIONSHIP')");
  for (int v = 1; v <= N; ++v) {
    // This writes through to the caller's vector, so later uses of the entry see 1 as well. It
    // also keeps the divisions by s below away from 0.
    if (PartitionTotal(v + o) <= 0.0f) PartitionTotal(v + o) = 1.0f;
    const float s = PartitionTotal(v + o);
    // Negative estimates count as 0 here, although the absolute table above prints them as they
    // are.
    const float a = std::max(actor(v + o), 0.0f);
    const float b = std::max(partner(v + o), 0.0f);
    const float c = std::max(relationship(v + o), 0.0f);
    // Dividing by T scales the three shares to add up to s. With components 2, 1, 1 and s = 0.8, T
    // is 5 and the shares are 0.4, 0.2 and 0.2.
    float T = (a + b + c) / s;
    if (T == 0.0f) T = 1.0f / s;
    char actorMark = mark(actorMarks, v + o);
    char partnerMark = mark(partnerMarks, v + o);
    const float actorShare = ratio(a, T);
    const float partnerShare = ratio(b, T);
    const float relationshipShare = ratio(c, T);
    records::ItemList line;
    // addText takes an address and a length, so each mark needs a variable that lives until the
    // line is written.
    line.add(names[v - 1]).add(actorShare).addText(&actorMark, 1);
    line.add(partnerShare).addText(&partnerMark, 1).add(relationshipShare);
    out.write("(3X,A10,F10.3,A1,F9.3,A1,F10.3)", line);
  }

  if (H1 + H2 == 0.0f) return;
  out.write("(/,/,12X,'RELIABILITY OF EFFECT ESTIMATES',/,/,18X,'ACTOR      PARTNER')");
  for (int v = 1; v <= N; ++v) {
    const float VA = actor(v + o);
    const float VP = partner(v + o);
    const float VR = relationship(v + o);
    // The relationship variance is spread over the partners: VA = 0.4, VR = 1.2 and H2 = 4 give
    // 0.4 / (0.4 + 0.3) = 0.571. The actor side divides by H2 and the partner side by H1, matching
    // the counts printed below. These are the raw estimates, not the ones raised to 0.
    const float actorReliability = VA > kReliableVariance ? ratio(VA, VA + ratio(VR, H2)) : 0.0f;
    const float partnerReliability = VP > kReliableVariance ? ratio(VP, VP + ratio(VR, H1)) : 0.0f;
    out.write("(4X,A10,F9.3,3X,F10.3)", names[v - 1], actorReliability, partnerReliability);
  }
  if (H1 == H2) {
    out.write("(6X,'(BASED ON ',F4.1,' PEOPLE)')", H1);
  } else {
    // The I2 items take integers, so the conversion drops any fraction.
    out.write("(6X,'(ACTOR BASED ON ',I2,' PARTNERS',1X,'AND PARTNER BASED ON ',I2,' ACTORS)')",
              std::int32_t(H2), std::int32_t(H1));
  }
}

// Reciprocity correlations (none for a half block) and, with self measures, the
// self correlations of N rows.
void ACTPA(records::RecordWriter& out, const SummaryVectors& in, int N,
           const records::Name* names, const records::Text<8>& SubgroupName1,
           const records::Text<8>& SubgroupName2, int SelfMeasureOption, int DesignType) {
  constexpr int kAsymmetric = 1;
  constexpr int kHalfBlock = 2;
  // Returning here skips the self correlations too, whatever SelfMeasureOption says.
  if (DesignType == kHalfBlock) return;
  const bool asymmetric = DesignType == kAsymmetric;
  const int o = kDirectionOffset;

  if (asymmetric) {
    out.write("(/,12X,'RECIPROCITY CORRELATIONS',/,/,19X,'ACTOR-PARTNER',/,"
              "'     VARIABLE',2X,A8,2X,A8,'  RELATIONSHIP')",
              SubgroupName1, SubgroupName2);
  } else {
    out.write("(/,12X,'RECIPROCITY CORRELATIONS',/,/,"
              "'     VARIABLE',' ACTOR-PARTNER RELATIONSHIP')");
  }
  for (int v = 1; v <= N; ++v) {
    char apMark1 = mark(in.actorPartnerMarks, v);
    char relationshipMark = mark(in.relationshipMarks, v);
    records::ItemList line;
    if (asymmetric) {
      // In the asymmetric design the two variances come from opposite directions: row v of actor
      // goes with row v + o of partner, and r2 takes the reverse pair. The marks passed to warning
      // must follow the same crossing.
      const float r1 = correlation(in.actorPartner(v), in.actor(v), in.partner(v + o));
      const float r2 = correlation(in.actorPartner(v + o), in.partner(v), in.actor(v + o));
      const float rR =
          correlation(in.relationshipCovariance(v), in.relationship(v), in.relationship(v + o));
      char q1 = warning(apMark1, mark(in.actorMarks, v), mark(in.partnerMarks, v + o));
      char apMark2 = mark(in.actorPartnerMarks, v + o);
      char q2 = warning(apMark2, mark(in.partnerMarks, v), mark(in.actorMarks, v + o));
      line.add(names[v - 1]).add(r1).addText(&apMark1, 1).addText(&q1, 1);
      line.add(r2).addText(&apMark2, 1).addText(&q2, 1);
      line.add(rR).addText(&relationshipMark, 1);
      correlationLine(out, line);
    } else {
      const float rAP = correlation(in.actorPartner(v), in.actor(v), in.partner(v));
      // Both sides share one relationship variance, so it is the divisor itself and no square root
      // is needed: covariance 0.3 over variance 0.6 gives 0.5.
      const float rR = in.relationship(v) > kCorrelatedVariance
                           ? limited(in.relationshipCovariance(v) / in.relationship(v))
                           : 0.0f;
      char q = warning(apMark1, mark(in.actorMarks, v), mark(in.partnerMarks, v));
      line.add(names[v - 1]).add(rAP).addText(&apMark1, 1).addText(&q, 1);
      // One mark follows rR, with no warning character, so the line stops inside the format's
      // second 2A1.
      line.add(rR).addText(&relationshipMark, 1);
      correlationLine(out, line);
    }
  }

  if (SelfMeasureOption == 0) return;
  bool anySelfVariance = false;
  // The whole table, heading included, is left out when none of these rows has a usable self
  // variance.
  for (int v = 1; v <= N; ++v) anySelfVariance = anySelfVariance || in.self(v) > kCorrelatedVariance;
  if (!anySelfVariance) return;

  out.write("(/,15X,'SELF CORRELATIONS',/,/,5X,'VARIABLE','     ACTOR    PARTNER')");
  if (asymmetric) out.write("(10X,A8)", SubgroupName1);
  // Prints one set of N rows. Self measures, their covariances and the actor variances are read at
  // rowOffset, the partner variances at partnerOffset, since these may lie in the other direction.
  auto pass = [&](int rowOffset, int partnerOffset) {
    for (int v = 1; v <= N; ++v) {
      const int r = v + rowOffset;
      const int q = v + partnerOffset;
      const float s = in.self(r);
      float rA = 0.0f;
      float rP = 0.0f;
      if (s > kCorrelatedVariance) {
        // Each coefficient has its own test, so one can be 0 while the other stands. Self variance
        // 0.5, actor variance 0.02 and covariance 0.05 give 0.05 / 0.1 = 0.5.
        if (in.actor(r) >= kCorrelatedVariance)
          rA = limited(in.selfActor(r) / std::sqrt(s * in.actor(r)));
        if (in.partner(q) >= kCorrelatedVariance)
          rP = limited(in.selfPartner(r) / std::sqrt(s * in.partner(q)));
      }
      char saMark = mark(in.selfActorMarks, r);
      char spMark = mark(in.selfPartnerMarks, r);
      char m1 = mark(in.actorMarks, r) == ' ' && saMark == '*' ? '?' : ' ';
      char m2 = mark(in.partnerMarks, q) == ' ' && spMark == '*' ? '?' : ' ';
      records::ItemList line;
      line.add(names[v - 1]).add(rA).addText(&saMark, 1).addText(&m1, 1);
      line.add(rP).addText(&spMark, 1).addText(&m2, 1);
      correlationLine(out, line);
    }
  };
  if (asymmetric) {
    // The first subgroup's partner variances lie in the second half of the vector; the second pass
    // swaps the offsets.
    pass(0, o);
    out.write("()");
    out.write("(10X,A8)", SubgroupName2);
    pass(o, 0);
  } else {
    pass(0, 0);
  }
}

}  // namespace durmel
