// The summary's share of the self measures and personality variables: their means
// over groups, the test of the self against the dyadic means, and their matrices
// with the t tests of their correlations.
#include <cmath>

#include "durmel/construct_matrices.h"
#include "durmel/self_personality.h"
#include "durmel/self_regression.h"
#include "durmel/settings.h"
#include "engine/construct_matrices.h"
#include "engine/report_tables.h"
#include "numeric/significance.h"

namespace durmel {

namespace {

// A self-dyadic variance at or below this is taken as 9999.9, so that t is near 0.
constexpr float kSmallSelfDyadicVariance = 0.0000001f;

// The test of the pooled self means against the pooled dyadic means over groups.
void selfDyadicTest(BlockRun& run) {
  const Problem& p = run.problem;
  const Constants& c = run.constants;
  SummaryTables& s = run.summary;
  records::RecordWriter& out = run.units.out;
  const std::int32_t df = p.GroupCount - 1;
  const float FG = p.GroupCountReal;
  const float FGLess1 = p.GroupCountLessOne;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  out.write(
      "(/,/,10X,'t-TEST OF THE DIFFERENCE BETWEEN SELF',' AND DYADIC MEASURES DF=',I3,/,/,5X,"
      "'VARIABLE  SELF MEASURE','  DYADIC    t-TEST')",
      df);
  float oneTailed = 0.0f, twoTailed = 0.0f;
  numeric::TRTR(kSettings, df, oneTailed, twoTailed);
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    if (asymmetric)
      s.PooledSelfMeans1(v) =
          (c.FN1 * s.PooledSelfMeans1(v) + c.FN2 * s.PooledSelfMeans2(v)) / c.FN;
    if (s.SelfDataPresent(v) == 0) continue;
    const float D = asymmetric ? (s.PooledDyadicMeans1(v) + s.PooledDyadicMeans2(v)) / 2.0f
                               : s.PooledDyadicMeans1(v);
    const float S = s.PooledSelfMeans1(v);
    float V = (s.SelfDyadicSquares(v) - (D - S) * (D - S) * FG) / FGLess1;
    if (V <= kSmallSelfDyadicVariance) V = 9999.9f;
    const float t = (S - D) * std::sqrt(FG / V);
    char mark = ' ';
    numeric::BCR(mark, twoTailed, t, 2);
    const records::Text<1> markText(std::string_view(&mark, 1));
    out.write("(5X,A10,3F10.3,A1)", p.DyadicNames(v), S, D, t, markText);
  }
}

}  // namespace

// The pooled self means, their construct means and the self-dyadic test.
void summarySelfMeans(BlockRun& run) {
  const Problem& p = run.problem;
  const SummaryTables& s = run.summary;
  records::RecordWriter& out = run.units.out;
  const int V = p.DyadicVariableCount;
  const int NC = p.ConstructCount;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  out.write("(/,/,6X,'MEANS FOR THE SELF MEASURES',/)");
  if (asymmetric) out.write("(15X,A8)", p.SubgroupName1);
  engine::TED2(out, s.PooledSelfMeans1.data(), p.DyadicNames.data(), V);
  if (asymmetric) {
    out.write("(/,15X,A8)", p.SubgroupName2);
    engine::TED2(out, s.PooledSelfMeans2.data(), p.DyadicNames.data(), V);
  }
  if (NC >= 1) {
    const auto setup = engine::constructSetup(p);
    Vector20 means1, means2;
    engine::constructMeans(setup, s.PooledSelfMeans1, means1);
    out.write("(/,/,6X,'MEANS FOR THE CONSTRUCTS')");
    if (p.DesignType != kSymmetricBlock) out.write("(15X,A8)", p.SubgroupName1);
    engine::TED2(out, means1.data(), p.ConstructNames.data(), NC);
    if (asymmetric) {
      engine::constructMeans(setup, s.PooledSelfMeans2, means2);
      out.write("(/,15X,A8)", p.SubgroupName2);
      engine::TED2(out, means2.data(), p.ConstructNames.data(), NC);
    }
  }
  if (p.GroupCount > 1) selfDyadicTest(run);
}

// The pooled personality means.
void summaryPersonalityMeans(BlockRun& run) {
  const Problem& p = run.problem;
  const SummaryTables& s = run.summary;
  records::RecordWriter& out = run.units.out;
  const int NP = p.PersonalityVariableCount;
  out.write("(/,/,6X,'MEANS FOR THE PERSONALITY VARIABLES',/)");
  if (p.DesignType == kSymmetricBlock) {
    engine::TED2(out, s.PooledPersonalityMeans1.data(), p.PersonalityNames.data(), NP);
    return;
  }
  out.write("(15X,A8)", p.SubgroupName1);
  engine::TED2(out, s.PooledPersonalityMeans1.data(), p.PersonalityNames.data(), NP);
  out.write("(/,15X,A8)", p.SubgroupName2);
  engine::TED2(out, s.PooledPersonalityMeans2.data(), p.PersonalityNames.data(), NP);
}

namespace {

// The t values of one subgroup's self and personality correlations.
struct SubgroupTests {
  Matrix20 SS, SA, SP, II, IA, IP;
};

// The t values of subgroup SELF's (and PERS's) matrices on DF degrees of freedom;
// ACTOR and PARTNER at offsets ACTOROFFSET and PARTNEROFFSET of the total variances
// of the observed effects.
void testSubgroup(const Problem& p, const SubgroupMatrices& m, const SummaryVectors& w,
                  int actorOffset, int partnerOffset, float DF, SubgroupTests& t) {
  const int V = p.DyadicVariableCount;
  const int NP = p.PersonalityVariableCount;
  for (int j = 1; j <= NP; ++j) {
    for (int l = 1; l <= NP; ++l)
      t.II(j, l) = numeric::TTEST(kSettings, m.II(j, l), m.II(j, j), m.II(l, l), DF);
    for (int v = 1; v <= V; ++v) {
      t.IA(j, v) =
          numeric::TTEST(kSettings, m.IA(j, v), m.II(j, j), w.totalActor(v + actorOffset), DF);
      t.IP(j, v) =
          numeric::TTEST(kSettings, m.IP(j, v), m.II(j, j), w.totalPartner(v + partnerOffset), DF);
    }
  }
  if (p.SelfMeasureOption == 0) return;
  for (int a = 1; a <= V; ++a)
    for (int b = 1; b <= V; ++b) {
      t.SS(a, b) = numeric::TTEST(kSettings, m.SS(a, b), m.SS(a, a), m.SS(b, b), DF);
      t.SA(a, b) =
          numeric::TTEST(kSettings, m.SA(a, b), m.SS(a, a), w.totalActor(b + actorOffset), DF);
      t.SP(a, b) =
          numeric::TTEST(kSettings, m.SP(a, b), m.SS(a, a), w.totalPartner(b + partnerOffset), DF);
    }
}

// The self-actor and self-partner marks of one subgroup at offset O.
void markSelf(const Problem& p, const SubgroupTests& t, int DF, int o, SummaryVectors& w) {
  float oneTailed = 0.0f, twoTailed = 0.0f;
  numeric::TRTR(kSettings, DF, oneTailed, twoTailed);
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    numeric::BCR(w.selfActorMarks.c[v + o - 1], twoTailed, t.SA(v, v), 2);
    numeric::BCR(w.selfPartnerMarks.c[v + o - 1], twoTailed, t.SP(v, v), 2);
  }
}

// The personality matrices of one subgroup with their t tables. DIRECTION 0
// subgroup 1, 1 subgroup 2.
void reportPersonality(BlockRun& run, const SubgroupMatrices& m, const SubgroupTests& t, int DF,
                       int direction) {
  const Problem& p = run.problem;
  const SummaryVectors& w = run.summary.vectors;
  records::RecordWriter& out = run.units.out;
  const int V = p.DyadicVariableCount;
  const int NP = p.PersonalityVariableCount;
  const bool named = p.DesignType != kSymmetricBlock;
  const auto& name = direction == 0 ? p.SubgroupName1 : p.SubgroupName2;
  const auto* dyadic = p.DyadicNames.data();
  const auto* personality = p.PersonalityNames.data();
  if (p.TechnicalOption == 1 || NP > 1)
    out.write("(/,/,12X,'PERSONALITY VARIABLES BY PERSONALITY VARIABLES')");
  if (named) out.write("(15X,A8)", name);
  DROCO(run.reports, m.II, w.personality, w.personality, t.II, personality, personality, NP, NP, DF, 10,
        direction);
  out.write("(/,/,12X,'PERSONALITY VARIABLES(ROW) WITH ACTOR(COL)')");
  if (named) out.write("(15X,A8)", name);
  DROCO(run.reports, m.IA, w.actor, w.personality, t.IA, dyadic, personality, V, NP, DF, 11, direction);
  out.write("(/,/,12X,'PERSONALITY VARIABLES(ROW) WITH PARTNER(COL)')");
  if (named) out.write("(15X,A8)", name);
  DROCO(run.reports, m.IP, w.partner, w.personality, t.IP, dyadic, personality, V, NP, DF, 12, direction);
}

// The self matrices of one subgroup with their t tables, and with technical output
// the self regression on the component means of the subgroup's persons.
void reportSelf(BlockRun& run, const SubgroupMatrices& m, const SubgroupTests& t, int DF,
                int direction) {
  const Problem& p = run.problem;
  const SummaryTables& s = run.summary;
  const SummaryVectors& w = s.vectors;
  records::RecordWriter& out = run.units.out;
  const int V = p.DyadicVariableCount;
  const bool named = p.DesignType != kSymmetricBlock;
  const auto& name = direction == 0 ? p.SubgroupName1 : p.SubgroupName2;
  const auto* names = p.DyadicNames.data();
  out.write("(/,/,12X,'SELF MEASURES BY SELF MEASURES')");
  if (named) out.write("(15X,A8)", name);
  DROCO(run.reports, m.SS, w.self, w.self, t.SS, names, names, V, V, DF, 6, direction);
  if (p.TechnicalOption == 1) {
    // A subgroup's persons are the actors of its own direction and the partners of
    // the other one.
    const DirectionMatrices& own = direction == 0 ? s.ComponentMeans1 : s.ComponentMeans2;
    const DirectionMatrices& other = direction == 0 ? s.ComponentMeans2 : s.ComponentMeans1;
    const Matrix20& PP = p.DesignType == kSymmetricBlock ? s.ComponentMeans1.PP : other.PP;
    SELFY(run, m.SA, m.SP, m.SS, own.AA, PP, own.AP, name, direction);
  }
  out.write("(/,/,12X,'SELF MEASURE(ROW) BY ACTOR(COLUMN)')");
  if (named) out.write("(15X,A8)", name);
  DROCO(run.reports, m.SA, w.actor, w.self, t.SA, names, names, V, V, DF, 8, direction);
  out.write("(/,/,12X,'SELF MEASURE(ROW) BY PARTNER(COLUMN)')");
  if (named) out.write("(15X,A8)", name);
  DROCO(run.reports, m.SP, w.partner, w.self, t.SP, names, names, V, V, DF, 9, direction);
}

}  // namespace

// The t tests of the self and personality correlations, the self marks and the
// summary's self and personality matrices.
void summarySelfAndPersonality(BlockRun& run) {
  const Problem& p = run.problem;
  const Constants& c = run.constants;
  SummaryTables& s = run.summary;
  SummaryVectors& w = s.vectors;
  const int V = p.DyadicVariableCount;
  const int NP = p.PersonalityVariableCount;
  const bool symmetric = p.DesignType == kSymmetricBlock;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  const bool self = p.SelfMeasureOption != 0;
  const bool multivariate = p.OutputOption == 2 || p.OutputOption == 3;

  int df1 = (p.SubgroupSize1 - 1) * p.GroupCount - 1;
  int df2 = (p.SubgroupSize2 - 1) * p.GroupCount - 1;
  if (symmetric) df1 = df2 = df1 + df2 + 1;
  const float F1 = float(df1);
  const float F2 = float(df2);

  const DirectionMatrices& m1 = s.ComponentMeans1;
  const DirectionMatrices& m2 = s.ComponentMeans2;
  for (int v = 1; v <= V; ++v) {
    w.totalActor(v) = m1.AA(v, v) + m1.RR(v, v) / c.FN2;
    w.totalPartner(v) = m1.PP(v, v) + m1.RR(v, v) / c.FN1;
    if (!asymmetric) continue;
    w.totalActor(v + kDirectionOffset) = m2.AA(v, v) + m2.RR(v, v) / c.FN1;
    w.totalPartner(v + kDirectionOffset) = m2.PP(v, v) + m2.RR(v, v) / c.FN2;
  }
  for (int j = 1; j <= NP; ++j) {
    w.personality(j) = s.subgroup1.II(j, j);
    w.personality(j + kDirectionOffset) = s.subgroup2.II(j, j);
  }

  // The partners of subgroup 1's persons are those of direction 2 in an
  // asymmetric block; subgroup 2's persons are actors of direction 2 and partners
  // of direction 1.
  SubgroupTests tests1, tests2;
  testSubgroup(p, s.subgroup1, w, 0, asymmetric ? kDirectionOffset : 0, F1, tests1);
  if (self) markSelf(p, tests1, df1, 0, w);
  if (!symmetric) {
    testSubgroup(p, s.subgroup2, w, kDirectionOffset, 0, F2, tests2);
    if (self) markSelf(p, tests2, df2, kDirectionOffset, w);
  }

  if (NP > 0) {
    reportPersonality(run, s.subgroup1, tests1, df1, 0);
    if (asymmetric) reportPersonality(run, s.subgroup2, tests2, df2, 1);
  }
  if (multivariate && self) {
    reportSelf(run, s.subgroup1, tests1, df1, 0);
    if (asymmetric) reportSelf(run, s.subgroup2, tests2, df2, 1);
  }
}

}  // namespace durmel
