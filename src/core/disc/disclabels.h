#pragma once
#include <QString>

// The course discs: which volume label and disc number each book lives on, and how many
// discs an edition has. The answers depend on the edition set-up in the program-wide state
// (course version, edition id, pack numbers, the book's first unit).
namespace core {

// The volume label of the book's disc, or its title for the prompt when `wantTitle` is true
// and the disc has a title of its own. `discNumber` gets the disc's number. A book code
// without a disc (or without one under the current pack) gives an empty label and leaves
// `discNumber` as it was. The code is compared without regard to case.
QString getDiscLabel(const QString& bookCode, qint16& discNumber, bool wantTitle = false);

// The label of the disc that carries a whole pack of the multi-pack edition ("RelvanoPack1"
// to "RelvanoPack4", disc 1); empty for every other book and pack.
QString getPackDiscLabel(const QString& bookCode, qint16& discNumber);

// The label of the disc that carries every pack.
inline const QString kAllPackDiscLabel = QStringLiteral("RelvanoPackAll");

// The number of course discs of an edition: 2, 1, or 0 for an edition without discs.
int getDiscCount(qint32 editionId);

}  // namespace core
