#pragma once
#include <QString>

namespace core {

// Learner folders come from outside as much as from the program: a copy, a restore, another
// user who shares the "Res" folder. A learner's folder that is a link, or that is reached
// through one ("Res" itself a link), could lead every write of the learner's files anywhere,
// into another learner's folder too; it is not used, wherever the link points.
//
// The link on the way from the "Res" folder down to a learner's folder (a direct child of it):
// `nativeRes` itself when it is a link, else `nativeLearnerFolder` when that is one (also one
// that leads nowhere); empty when neither is, or for an empty path. Paths of this machine, with
// or without a closing "/"; what lies above "Res" (the program's or the user's own folders) is
// not looked at.
QString linkOnLearnerPath(const QString& nativeRes, const QString& nativeLearnerFolder = QString());

// The message for a learner whose folder is such a link.
QString learnerFolderLinkText(const QString& learner, const QString& link);

}  // namespace core
