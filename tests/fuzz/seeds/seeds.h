#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The generated seed corpus of the fuzz harnesses: small inputs made with the project's own
// writers, one list per harness, so the seeds follow the formats as the writers change.
namespace fuzzseeds {

struct Seed {
    QString name;
    QByteArray bytes;
};
using Seeds = QList<Seed>;

// The formats read from the course data.
Seeds archiveSeeds(const QString& scratchFolder);
Seeds pageObjectSeeds();
Seeds painterSeeds();
Seeds winlibSeeds();
Seeds wavSeeds();
Seeds mp3Seeds();
Seeds subtitleSeeds();
Seeds msgbinSeeds();
Seeds wordFileSeeds();

// The learner's and the program's stores.
Seeds bookmarkSeeds();
Seeds iniSeeds();
Seeds registrySeeds(const QString& scratchFolder);
Seeds progressSeeds();
Seeds progressExportSeeds();
Seeds backupSeeds(const QString& scratchFolder);
Seeds learnerListSeeds();
Seeds settingsSeeds(const QString& scratchFolder);

// The speech windows' and the role plays' inputs.
Seeds scoreFileSeeds(const QString& scratchFolder);
Seeds grammarSeeds();
Seeds voiceCommandSeeds();
Seeds rolePlaySeeds();
Seeds roleTagSeeds();

// What the seed files share: a written file's bytes (empty when it cannot be read), a text in
// Windows-1256, and a record of flags followed by the rest.
QByteArray readAll(const QString& path);
QByteArray persian(const QString& text);
QByteArray flagged(quint8 flags, const QByteArray& rest);

}  // namespace fuzzseeds
