/*
 * Writes the heading of one dyadic matrix: a title fixed by the kind, then, where the design tells
 * the subgroups apart, a line with their names. Kinds outside 1 to 5 write nothing.
 */
#include "durmel/matrix_headings.h"

namespace durmel {

void dyadicMatrixHeading(records::RecordWriter& out, const Problem& p, int kind, int direction) {
  const bool symmetric = p.DesignType == kSymmetricBlock;
  const bool asymmetric = p.DesignType == kAsymmetricBlock;
  // The subgroup whose persons are the actors of the direction, and the other one.
  const records::Text<8>& own = direction == 0 ? p.SubgroupName1 : p.SubgroupName2;
  const records::Text<8>& other = direction == 0 ? p.SubgroupName2 : p.SubgroupName1;
  switch (kind) {
    case 1:
      out.write("(/,/,12X,'ACTOR BY ACTOR')");
      if (!symmetric) out.write("(15X,A8)", own);
      break;
    case 2:
      out.write("(/,/,12X,'PARTNER BY PARTNER')");
      // Partners come from the other subgroup, so direction 0 shows SubgroupName2 here where kind
      // 1 shows SubgroupName1.
      if (!symmetric) out.write("(15X,A8)", other);
      break;
    case 3:
      out.write("(/,/,12X,'ACTOR(ROW) BY PARTNER(COLUMN)')");
      // A half block gets the bare title here, unlike kinds 1, 2 and 4, where only a symmetric
      // block goes without names.
      if (asymmetric) out.write("(15X,A8)", own);
      break;
    case 4:
      out.write("(/,/,12X,'RELATIONSHIP-INTRAPERSONAL')");
      if (!symmetric) out.write("(15X,A8,' WITH ',A8)", own, other);
      break;
    case 5:
      out.write("(/,/,12X,'RELATIONSHIP-INTERPERSONAL')");
      if (asymmetric) {
        out.write("(15X,'ROWS-RELATIONSHIP EFFECTS OF ',A8,' WITH ',A8,/,15X,"
                  "'COLUMNS-RELATIONSHIP EFFECTS OF ',A8,' WITH ',A8)",
                  p.SubgroupName1, p.SubgroupName2, p.SubgroupName2, p.SubgroupName1);
      }
      break;
    default:
      break;
  }
}

}  // namespace durmel
