#include "CleaningFixture.h"

#include "engine/ConsoleRunner.h"
#include "engine/ImageFiles.h"
#include "engine/ProblemLog.h"
#include "engine/StagingFolders.h"
#include "platform/FileOps.h"

#include "support/FaultKit.h"
#include "support/TestImages.h"
#include "support/TestSupport.h"

#include <QImageReader>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs in folders that other users share (a world-writable, sticky folder like /tmp): the links
// and names another user plants there, and the names that only the run itself should know.
// Whatever is planted, nothing outside the files chosen and their outputs is written, every
// output is a plain file of the user's own, and the outcome says what happened. The other user
// is a real one ("nobody", through runuser), so these tests need root.

namespace {

bool IsOwnRegularFile(const QString& path)
{
    struct stat info;
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == geteuid();
}

QString Cleaned(const QString& input)
{
    const qsizetype dot = input.lastIndexOf(QLatin1Char('.'));
    return input.left(dot) + QStringLiteral("_cleaned") + input.mid(dot);
}

} // namespace

class tst_SharedFolders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    int m_cases = 0;
    QString m_case;
    QString m_shared;  // everybody may create names here; only owners may remove them
    QString m_private; // only the user may write here: what a planted link aims at
    QString m_temp;
    QByteArray m_photo;
    bool m_canBeNobody = false;
    FaultKit::HelperProcesses m_helpers; // ended in cleanup(), whatever became of the test

    CleanEnvironment Environment() const
    {
        CleanEnvironment environment{FindExifTool(), m_temp, m_case};
        environment.workers = 1;
        environment.checkWhatIsLeft = false;
        return environment;
    }

    QString Photo(const QString& folder, const QString& name) const
    {
        return TestSupport::MakeFile(QDir(folder).filePath(name), m_photo);
    }

    // Runs a shell command as the user nobody; its exit code.
    static int AsNobody(const QString& command)
    {
        return QProcess::execute(QStringLiteral("runuser"),
                                 {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                  QStringLiteral("sh"), QStringLiteral("-c"), command});
    }

    static QString Quoted(const QString& path) { return QLatin1Char('\'') + path + QLatin1Char('\''); }

    // The id of a process that has ended, as a killed run's lock names it.
    static qint64 DeadProcess()
    {
        const pid_t gone = fork();
        if (gone == 0)
            _exit(0);
        if (gone < 0 || waitpid(gone, nullptr, 0) != gone)
            return -1;
        return gone;
    }

    // What QLockFile writes for a run of process pid on this machine.
    static QByteArray LockText(qint64 pid)
    {
        return QByteArray::number(pid) + "\npelaro\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!FindExifTool().isEmpty(), qPrintable(ExifToolMissingMessage()));
        // Other users must be able to reach the shared folder through the test's own.
        QVERIFY(chmod(QFile::encodeName(m_root.path()).constData(), 0755) == 0);
        const QString photo = m_root.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(TestImages::MakeImage(photo));
        QString error;
        QVERIFY2(TestImages::AddExifAndGps(photo, &error), qPrintable(error));
        m_photo = TestSupport::ReadAll(photo);
        uid_t uid = 0;
        gid_t gid = 0;
        m_canBeNobody = geteuid() == 0 && FaultKit::NobodyIds(&uid, &gid) &&
                        !QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty();
    }

    void init()
    {
        m_case = m_root.filePath(QStringLiteral("case-%1").arg(++m_cases));
        m_shared = m_case + QStringLiteral("/shared");
        m_private = m_case + QStringLiteral("/private");
        m_temp = m_case + QStringLiteral("/temp");
        for (const QString& folder : {m_shared, m_private, m_temp})
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(chmod(QFile::encodeName(m_case).constData(), 0755) == 0);
        QVERIFY(chmod(QFile::encodeName(m_shared).constData(), 01777) == 0);
        QVERIFY(chmod(QFile::encodeName(m_private).constData(), 0700) == 0);
        QVERIFY(chmod(QFile::encodeName(m_temp).constData(), 0700) == 0);
    }

    void cleanup()
    {
        m_helpers.EndAll();
        FaultKit::RemoveTree(m_case);
    }

    // ExifTool's own temporary name beside an original it overwrites is known in advance;
    // another user who links it to a file elsewhere must not be able to steer the run.
    void plantedTemporaryNameCannotSteerOverwriting()
    {
        if (!m_canBeNobody)
            QSKIP("Planting as another user needs root, runuser and a user named nobody");
        QStringList photos;
        for (int i = 1; i <= 3; ++i)
            photos << Photo(m_shared, QStringLiteral("img00%1.jpg").arg(i));
        const QString planted = photos.first() + QStringLiteral("_exiftool_tmp");
        const QString aim = m_private + QStringLiteral("/planted.jpg");
        QCOMPARE(AsNobody(QStringLiteral("ln -s %1 %2").arg(Quoted(aim), Quoted(planted))), 0);
        QVERIFY(QFileInfo(planted).isSymLink());
        const auto privateBefore = FaultKit::Snapshot(m_private);

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(photos), GpsOnly(0), Environment(), view);

        QVERIFY2(!result.internalError, qPrintable(result.summary));
        QCOMPARE(result.processed, qint64(3));
        QCOMPARE(result.problems, qint64(0));
        for (const QString& photo : photos) {
            QVERIFY2(IsOwnRegularFile(photo), qPrintable(photo));
            QVERIFY(!HasGps(TestImages::Tags(photo)));
        }
        // The other user's link is theirs, untouched; nothing appeared where it points.
        QVERIFY(FaultKit::IsLinkTo(planted, aim));
        QCOMPARE(FaultKit::Snapshot(m_private), privateBefore);
        QCOMPARE(FaultKit::Leftovers(m_shared), QStringList{QFileInfo(planted).fileName()});
    }

    // Another user watches the shared folder while a run writes its copies and links the names
    // it would write next to files in a folder only the user may write. The names are in a
    // folder of the run's own, which nobody else can enter.
    void watcherCannotPlantLinksAtStagingNames()
    {
        if (!m_canBeNobody)
            QSKIP("Planting as another user needs root, runuser and a user named nobody");
        constexpr int kPhotos = 60;
        QStringList photos;
        for (int i = 0; i < kPhotos; ++i)
            photos << Photo(m_shared, QStringLiteral("img%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        const QString stop = m_case + QStringLiteral("/stop");
        // Every name the run could stage a copy under, in the old form (hidden names beside
        // the outputs) and inside any folder the run makes.
        const QString watcher =
            QStringLiteral(
                "cd %1 || exit 1; while [ ! -e %2 ]; do "
                "for e in .pelaro-*; do "
                "if [ -d \"$e\" ]; then for i in img*.jpg; do ln -s %3/$i \"$e/$i\" 2>/dev/null; done; "
                "elif [ -L \"$e\" ] || [ -e \"$e\" ]; then t=${e#.pelaro-}; t=${t%%-*}; "
                "for i in img*.jpg; do ln -s %3/$i \".pelaro-$t-$i\" 2>/dev/null; done; fi; "
                "done; done")
                .arg(Quoted(m_shared), Quoted(stop), Quoted(m_private));
        QProcess nobody;
        QVERIFY(m_helpers.Start(nobody, QStringLiteral("runuser"),
                                {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                 QStringLiteral("sh"), QStringLiteral("-c"), watcher}));

        CleanEnvironment environment = Environment();
        environment.perChunk = 4;
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(photos), GpsOnly(3), environment, view);

        TestSupport::WriteAll(stop, QByteArray());
        QVERIFY(nobody.waitForFinished(30000));
        QVERIFY2(!result.internalError, qPrintable(result.summary));
        // Nothing was written into the folder the links aimed at.
        QCOMPARE(FaultKit::Snapshot(m_private), (QMap<QString, QByteArray>()));
        QCOMPARE(result.processed, qint64(kPhotos));
        for (const QString& photo : photos) {
            QVERIFY2(IsOwnRegularFile(Cleaned(photo)), qPrintable(Cleaned(photo)));
            QVERIFY(!HasGps(TestImages::Tags(Cleaned(photo))));
            QCOMPARE(TestSupport::ReadAll(photo), m_photo);
        }
    }

    // A name as long as a file name may be: the staging adds nothing to it.
    void longestNamesAreCleaned_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("length");
        QTest::newRow("overwrite") << 0 << 255;
        QTest::newRow("prefix") << 2 << 255 - 8;
        QTest::newRow("suffix") << 3 << 255 - 8;
    }

    void longestNamesAreCleaned()
    {
        QFETCH(int, mode);
        QFETCH(int, length);
        const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".jpg");
        const QString photo = Photo(m_shared, name);
        QVERIFY(!photo.isEmpty());

        RecordingView view;
        const CleanResult result = CleanImages(ListOf({photo}), GpsOnly(mode), Environment(), view);

        QVERIFY2(result.processed == 1,
                 qPrintable(result.summary + QLatin1Char('\n') +
                            QString::fromUtf8(TestSupport::ReadAll(ProblemLogPath(m_temp)))));
        QCOMPARE(result.files.at(0).outcome, FileOutcome::Cleaned);
        QVERIFY(!HasGps(TestImages::Tags(result.files.at(0).output)));
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
    }

    // Overwriting replaces an original as ExifTool did: its permissions and its date stay, and
    // an original with nothing to remove is not rewritten at all.
    void overwritingKeepsWhatExifToolKept()
    {
        const QString photo = Photo(m_shared, QStringLiteral("photo.jpg"));
        const QString plain = m_shared + QStringLiteral("/plain.jpg");
        QVERIFY(TestImages::MakeImage(plain));
        QVERIFY(chmod(QFile::encodeName(photo).constData(), 0640) == 0);
        const QDateTime old(QDate(2004, 5, 6), QTime(7, 8, 9), Qt::UTC);
        for (const QString& path : {photo, plain}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        struct stat plainBefore;
        QVERIFY(stat(QFile::encodeName(plain).constData(), &plainBefore) == 0);

        RecordingView view;
        const CleanResult result = CleanImages(ListOf({photo, plain}), GpsOnly(0), Environment(), view);

        QCOMPARE(result.processed, qint64(2));
        QVERIFY(!HasGps(TestImages::Tags(photo)));
        struct stat info;
        QVERIFY(stat(QFile::encodeName(photo).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(QFileInfo(photo).lastModified().toUTC(), old);
        struct stat plainAfter;
        QVERIFY(stat(QFile::encodeName(plain).constData(), &plainAfter) == 0);
        QCOMPARE(plainAfter.st_ino, plainBefore.st_ino);
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
    }

    // A link named on purpose is the user's choice: in overwrite mode the file it leads to is
    // cleaned when it is the user's own, and never when it belongs to somebody else.
    void namedLinkIsFollowedOnlyToOwnFiles_data()
    {
        QTest::addColumn<bool>("othersFile");
        QTest::newRow("own file") << false;
        QTest::newRow("another user's file") << true;
    }

    void namedLinkIsFollowedOnlyToOwnFiles()
    {
        QFETCH(bool, othersFile);
        if (othersFile && !m_canBeNobody)
            QSKIP("A file of another user needs root and a user named nobody");
        const QString target = Photo(m_shared, QStringLiteral("target.jpg"));
        uid_t uid = 0;
        gid_t gid = 0;
        if (othersFile) {
            QVERIFY(FaultKit::NobodyIds(&uid, &gid));
            QVERIFY(chown(QFile::encodeName(target).constData(), uid, gid) == 0);
            QVERIFY(chmod(QFile::encodeName(target).constData(), 0666) == 0);
        }
        const QString link = m_private + QStringLiteral("/link.jpg");
        QVERIFY(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0);

        RecordingView view;
        const CleanResult result = CleanImages(ListOf({link}), GpsOnly(0), Environment(), view);

        QVERIFY(FaultKit::IsLinkTo(link, target));
        const FileResult& file = result.files.at(0);
        if (othersFile) {
            QCOMPARE(file.outcome, FileOutcome::Skipped);
            QVERIFY2(file.reason.contains(QStringLiteral("another user")), qPrintable(file.reason));
            QCOMPARE(TestSupport::ReadAll(target), m_photo);
            struct stat info;
            QVERIFY(stat(QFile::encodeName(target).constData(), &info) == 0);
            QCOMPARE(info.st_uid, uid);
        } else {
            QCOMPARE(file.outcome, FileOutcome::Cleaned);
            QVERIFY(file.throughLink);
            QCOMPARE(file.output, target);
            QVERIFY(IsOwnRegularFile(target));
            QVERIFY(!HasGps(TestImages::Tags(target)));
        }
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
    }

    // A FIFO under an image's name holds no image, and reading it would wait for ever.
    void fifoIsNotARegularFile()
    {
        const QString fifo = m_shared + QStringLiteral("/pipe.jpg");
        QVERIFY(FaultKit::MakeFifo(fifo));
        RecordingView view;
        const CleanResult result = CleanImages(ListOf({fifo}), GpsOnly(3), Environment(), view);
        QCOMPARE(result.files.at(0).outcome, FileOutcome::Skipped);
        QVERIFY2(result.files.at(0).reason.contains(QStringLiteral("Not a regular file")),
                 qPrintable(result.files.at(0).reason));
        QVERIFY(FaultKit::IsFifo(fifo));
    }

    // A folder added leaves out the links in it (another user may have planted them) and the
    // cleaned copies of an earlier run, and counts both.
    void folderAddLeavesOutLinksAndEarlierOutputs_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<int>("outputs");
        const QStringList prefixed{"a.jpg", "cleaned_a.jpg", "cleaned_cleaned_a.jpg", "cleaned_b.jpg"};
        QTest::newRow("prefix") << 2 << prefixed << QStringList{"a.jpg", "cleaned_b.jpg"} << 2;
        const QStringList suffixed{"a.jpg", "a_cleaned.jpg", "b_cleaned.png", "b.jpg"};
        QTest::newRow("suffix") << 3 << suffixed << QStringList{"a.jpg", "b.jpg", "b_cleaned.png"} << 1;
        QTest::newRow("output folder") << 1 << prefixed << prefixed << 0;
    }

    void folderAddLeavesOutLinksAndEarlierOutputs()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, names);
        QFETCH(QStringList, added);
        QFETCH(int, outputs);
        for (const QString& name : names)
            QVERIFY(!Photo(m_shared, name).isEmpty());
        const QString victim = Photo(m_private, QStringLiteral("victim.jpg"));
        const QString link = m_shared + QStringLiteral("/zz-link.jpg");
        if (m_canBeNobody)
            QCOMPARE(AsNobody(QStringLiteral("ln -s %1 %2").arg(Quoted(victim), Quoted(link))), 0);
        else
            QVERIFY(symlink(QFile::encodeName(victim).constData(), QFile::encodeName(link).constData()) == 0);

        const CleanOptions options = GpsOnly(mode);
        ImageFiles::FolderRules rules;
        rules.options = &options;
        const ImageFiles::FolderImages found = ImageFiles::ImagesInFolder(m_shared, rules);
        QStringList foundNames;
        for (const QString& path : found.images)
            foundNames << QFileInfo(path).fileName();
        added.sort(Qt::CaseInsensitive);
        QCOMPARE(foundNames, added);
        QCOMPARE(found.links, 1);
        QCOMPARE(found.outputs, outputs);
        QVERIFY(ImageFiles::LeftOutText(found).contains(QStringLiteral("1 link left out")));

        rules.followLinks = true;
        rules.includeOutputs = true;
        const ImageFiles::FolderImages everything = ImageFiles::ImagesInFolder(m_shared, rules);
        QCOMPARE(everything.images.size(), names.size() + 1);
        QCOMPARE(everything.links + everything.outputs, 0);
        QVERIFY(ImageFiles::LeftOutText(everything).isEmpty());
    }

    // Staging folders a killed run left behind are removed by the next run that stages in the
    // same folder; those of a run still going, and those of other users, stay.
    void staleStagingFoldersAreRemoved()
    {
        const QString photo = Photo(m_shared, QStringLiteral("photo.jpg"));
        // A run killed in the middle: its folder with a copy, its lock naming a process that is
        // gone.
        const QString stale = m_shared + QStringLiteral("/.pelaro-deadrun");
        QVERIFY(QDir().mkdir(stale));
        QVERIFY(TestSupport::WriteAll(stale + QStringLiteral("/photo.jpg"), m_photo));
        const qint64 gone = DeadProcess();
        QVERIFY(gone > 0);
        QVERIFY(TestSupport::WriteAll(stale + QStringLiteral(".lock"), LockText(gone)));
        // A run killed before it could make its folder.
        const QString lockAlone = m_shared + QStringLiteral("/.pelaro-neverrun.lock");
        QVERIFY(TestSupport::WriteAll(lockAlone, LockText(gone)));
        // A run still going: its lock names this very process.
        const QString live = m_shared + QStringLiteral("/.pelaro-liverun");
        QLockFile liveLock(live + QStringLiteral(".lock"));
        liveLock.setStaleLockTime(0);
        QVERIFY(liveLock.tryLock(0));
        QVERIFY(QDir().mkdir(live));
        QString others;
        if (m_canBeNobody) {
            others = m_shared + QStringLiteral("/.pelaro-othersrun");
            QCOMPARE(AsNobody(QStringLiteral("mkdir %1").arg(Quoted(others))), 0);
        }

        RecordingView view;
        const CleanResult result = CleanImages(ListOf({photo}), GpsOnly(3), Environment(), view);

        QCOMPARE(result.processed, qint64(1));
        for (const QString& path : {stale, stale + QStringLiteral(".lock"), lockAlone})
            QVERIFY2(!Platform::PathExists(path), qPrintable(path));
        QVERIFY(QFileInfo(live).isDir());
        if (!others.isEmpty())
            QVERIFY(QFileInfo(others).isDir());
        QStringList expected{QStringLiteral(".pelaro-liverun"), QStringLiteral(".pelaro-liverun.lock")};
        if (!others.isEmpty())
            expected << QStringLiteral(".pelaro-othersrun");
        expected.sort();
        QCOMPARE(FaultKit::Leftovers(m_shared), expected);
    }

    // Only what a run of Pelaro made is taken for a stale staging folder: the user's own folders
    // whose names merely look alike, another user's lock, and anything reached through a link
    // stay as they are, whatever the lock beside them says.
    void lookalikesOfStagingFoldersStay_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("folderKind"); // "", "own", "link"
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("lockKind"); // "", "dead", "nobody", "garbage", "link"
        QTest::newRow("hidden folder without a lock") << ".pelaro-keep"
                                                      << "own"
                                                      << ""
                                                      << "";
        QTest::newRow("another user's lock alone") << ""
                                                   << ""
                                                   << ".pelaro-x.lock"
                                                   << "nobody";
        QTest::newRow("own folder, another user's lock") << ".pelaro-x"
                                                         << "own"
                                                         << ".pelaro-x.lock"
                                                         << "nobody";
        QTest::newRow("capitals") << ".pelaro-Keep"
                                  << "own"
                                  << ".pelaro-Keep.lock"
                                  << "dead";
        QTest::newRow("leading zero") << ".pelaro-0keep"
                                      << "own"
                                      << ".pelaro-0keep.lock"
                                      << "dead";
        QTest::newRow("beyond 64 bits") << ".pelaro-3w5e11264sgsg"
                                        << "own"
                                        << ".pelaro-3w5e11264sgsg.lock"
                                        << "dead";
        QTest::newRow("more after the tag") << ".pelaro-keep-2024"
                                            << "own"
                                            << ".pelaro-keep-2024.lock"
                                            << "dead";
        QTest::newRow("link to a folder") << ".pelaro-keep"
                                          << "link"
                                          << ".pelaro-keep.lock"
                                          << "dead";
        QTest::newRow("lock that is a link") << ".pelaro-keep"
                                             << "own"
                                             << ".pelaro-keep.lock"
                                             << "link";
        QTest::newRow("lock no run wrote") << ".pelaro-keep"
                                           << "own"
                                           << ".pelaro-keep.lock"
                                           << "garbage";
    }

    void lookalikesOfStagingFoldersStay()
    {
        QFETCH(QString, folder);
        QFETCH(QString, folderKind);
        QFETCH(QString, lock);
        QFETCH(QString, lockKind);
        if (lockKind == QLatin1String("nobody") && !m_canBeNobody)
            QSKIP("Another user's lock needs root, runuser and a user named nobody");
        const qint64 gone = DeadProcess();
        QVERIFY(gone > 0);
        // The folder a link leads to, and a lock file of a dead run elsewhere, with something
        // precious in both.
        const QString kept = m_private + QStringLiteral("/kept");
        QVERIFY(QDir().mkdir(kept));
        QVERIFY(TestSupport::WriteAll(kept + QStringLiteral("/notes.txt"), "precious\n"));
        const QString elsewhereLock = m_private + QStringLiteral("/run.lock");
        QVERIFY(TestSupport::WriteAll(elsewhereLock, LockText(gone)));
        if (folderKind == QLatin1String("own")) {
            QVERIFY(QDir().mkdir(m_shared + QLatin1Char('/') + folder));
            QVERIFY(TestSupport::WriteAll(m_shared + QLatin1Char('/') + folder + QStringLiteral("/notes.txt"),
                                          "precious\n"));
        } else if (folderKind == QLatin1String("link")) {
            QVERIFY(QFile::link(kept, m_shared + QLatin1Char('/') + folder));
        }
        const QString lockPath = m_shared + QLatin1Char('/') + lock;
        if (lockKind == QLatin1String("dead"))
            QVERIFY(TestSupport::WriteAll(lockPath, LockText(gone)));
        else if (lockKind == QLatin1String("garbage"))
            QVERIFY(TestSupport::WriteAll(lockPath, "precious\n"));
        else if (lockKind == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhereLock, lockPath));
        else if (lockKind == QLatin1String("nobody"))
            QCOMPARE(AsNobody(QStringLiteral("printf '%1' > %2")
                                  .arg(QString::fromUtf8(LockText(gone))
                                           .replace(QLatin1Char('\n'), QStringLiteral("\\n")),
                                       Quoted(lockPath))),
                     0);
        const QString photo = Photo(m_shared, QStringLiteral("photo.jpg"));
        const auto sharedBefore = FaultKit::Snapshot(m_shared);
        const auto privateBefore = FaultKit::Snapshot(m_private);

        RecordingView view;
        const CleanResult result = CleanImages(ListOf({photo}), GpsOnly(3), Environment(), view);

        QVERIFY2(!result.internalError, qPrintable(result.summary));
        QCOMPARE(result.processed, qint64(1));
        QCOMPARE(result.files.at(0).outcome, FileOutcome::Cleaned);
        auto sharedAfter = FaultKit::Snapshot(m_shared);
        QVERIFY(sharedAfter.remove(QStringLiteral("photo_cleaned.jpg")) == 1);
        QCOMPARE(sharedAfter, sharedBefore);
        QCOMPARE(FaultKit::Snapshot(m_private), privateBefore);
    }

    // A test that returns half-way (a failed check) leaves its helpers to cleanup(): runuser
    // ends with its QProcess, and the shell it started must end too, not loop on for ever as
    // the other user. The first half starts such a shell and returns as a failed check would;
    // the second looks for it after cleanup() has run.
    void helpersEndWithTheirTest_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("returns half-way") << false;
        QTest::newRow("nothing left running") << true;
    }

    void helpersEndWithTheirTest()
    {
        QFETCH(bool, started);
        if (!m_canBeNobody)
            QSKIP("Another user's shell needs root, runuser and a user named nobody");
        const QString pidFile = m_root.filePath(QStringLiteral("endless.pid"));
        if (started) {
            const qint64 pid = TestSupport::ReadAll(pidFile).trimmed().toLongLong();
            QVERIFY(pid > 0);
            const bool ended = QTest::qWaitFor([pid] { return !FaultKit::IsRunning(pid); }, 10000);
            if (!ended)
                ::kill(static_cast<pid_t>(pid), SIGKILL);
            QVERIFY2(ended, "the other user's shell was still running after its test ended");
            return;
        }
        QVERIFY(chmod(QFile::encodeName(m_case).constData(), 0777) == 0);
        const QString shellPid = m_case + QStringLiteral("/shell.pid");
        QProcess nobody;
        QVERIFY(m_helpers.Start(nobody, QStringLiteral("runuser"),
                                {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                 QStringLiteral("sh"), QStringLiteral("-c"),
                                 QStringLiteral("echo $$ > %1; while :; do :; done").arg(Quoted(shellPid))}));
        QVERIFY(QTest::qWaitFor([&] { return !TestSupport::ReadAll(shellPid).trimmed().isEmpty(); }, 20000));
        QVERIFY(TestSupport::WriteAll(pidFile, TestSupport::ReadAll(shellPid)));
        QVERIFY(FaultKit::IsRunning(TestSupport::ReadAll(pidFile).trimmed().toLongLong()));
        // Returns here with the shell running, as a failed check in the middle of a test does.
    }

    // Cleaned copies are written into a private folder of the run inside the output folder. In
    // a folder where somebody else may rename what the run makes, that folder could be swapped
    // for a link between two writes, so such an output folder is refused, with the reason, and
    // nothing is made in it.
    void outputFolderOthersControlIsRefused_data()
    {
        QTest::addColumn<QString>("owner"); // "nobody" or "" (this user)
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("groupNobody");
        QTest::addColumn<QString>("problem"); // empty: cleaned
        QTest::newRow("another user's folder") << "nobody" << 0755 << false << "belongs to another user";
        QTest::newRow("another user's sticky folder")
            << "nobody" << 01777 << false << "belongs to another user";
        QTest::newRow("open to all, not sticky") << "" << 0777 << false << "writable by others";
        QTest::newRow("a group may write, not sticky") << "" << 0770 << true << "writable by others";
        QTest::newRow("open to all and sticky, like /tmp") << "" << 01777 << false << "";
        QTest::newRow("own folder") << "" << 0755 << false << "";
    }

    void outputFolderOthersControlIsRefused()
    {
        QFETCH(QString, owner);
        QFETCH(int, mode);
        QFETCH(bool, groupNobody);
        QFETCH(QString, problem);
        uid_t uid = 0;
        gid_t gid = 0;
        if ((!owner.isEmpty() || groupNobody) && !(m_canBeNobody && FaultKit::NobodyIds(&uid, &gid)))
            QSKIP("A folder of another user needs root and a user named nobody");
        const QString out = m_case + QStringLiteral("/out");
        QVERIFY(QDir().mkdir(out));
        const QByteArray native = QFile::encodeName(out);
        if (!owner.isEmpty())
            QVERIFY(chown(native.constData(), uid, gid) == 0);
        else if (groupNobody)
            QVERIFY(chown(native.constData(), geteuid(), gid) == 0);
        QVERIFY(chmod(native.constData(), static_cast<mode_t>(mode)) == 0);
        const QStringList photos{Photo(m_private, QStringLiteral("a.jpg")),
                                 Photo(m_private, QStringLiteral("b.jpg"))};
        CleanOptions options = GpsOnly(1);
        options.txtOutput = out;

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(photos), options, Environment(), view);

        QVERIFY2(!result.internalError, qPrintable(result.summary));
        for (const QString& photo : photos)
            QCOMPARE(TestSupport::ReadAll(photo), m_photo);
        for (const FileResult& file : result.files) {
            if (problem.isEmpty()) {
                QCOMPARE(file.outcome, FileOutcome::Cleaned);
                QVERIFY(IsOwnRegularFile(file.output));
                QVERIFY(!HasGps(TestImages::Tags(file.output)));
            } else {
                QCOMPARE(file.outcome, FileOutcome::Failed);
                QVERIFY2(file.reason.contains(problem), qPrintable(file.reason));
            }
        }
        if (!problem.isEmpty())
            QCOMPARE(FaultKit::Snapshot(out), (QMap<QString, QByteArray>()));
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
    }

    // The attack itself: another user owns the output folder, renames the run's private folder
    // away as soon as it appears and puts a link to a folder only this user may write in its
    // place. Nothing may be written where the link leads.
    void stagingFolderSwappedForALinkWritesNothingThere()
    {
        if (!m_canBeNobody)
            QSKIP("Swapping folders as another user needs root, runuser and a user named nobody");
        uid_t uid = 0;
        gid_t gid = 0;
        QVERIFY(FaultKit::NobodyIds(&uid, &gid));
        const QString out = m_case + QStringLiteral("/out");
        QVERIFY(QDir().mkdir(out));
        QVERIFY(chown(QFile::encodeName(out).constData(), uid, gid) == 0);
        QVERIFY(chmod(QFile::encodeName(out).constData(), 0755) == 0);
        constexpr int kPhotos = 20;
        QStringList photos;
        for (int i = 0; i < kPhotos; ++i)
            photos << Photo(m_temp, QStringLiteral("x%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        const QString stop = out + QStringLiteral("/stop");
        const QString swapper =
            QStringLiteral("cd %1 || exit 1; while [ ! -e stop ]; do for e in .pelaro-*; do "
                           "case \"$e\" in *.lock) continue;; esac; "
                           "if [ -d \"$e\" ] && [ ! -L \"$e\" ]; then mv \"$e\" \"moved$e\" 2>/dev/null && "
                           "ln -s %2 \"$e\"; fi; done; done")
                .arg(Quoted(out), Quoted(m_private));
        QProcess nobody;
        QVERIFY(m_helpers.Start(nobody, QStringLiteral("runuser"),
                                {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
                                 QStringLiteral("sh"), QStringLiteral("-c"), swapper}));
        CleanOptions options = GpsOnly(1);
        options.txtOutput = out;
        CleanEnvironment environment = Environment();
        environment.perChunk = 2;

        RecordingView view;
        const CleanResult result = CleanImages(ListOf(photos), options, environment, view);

        QCOMPARE(AsNobody(QStringLiteral("touch %1").arg(Quoted(stop))), 0);
        QVERIFY(nobody.waitForFinished(30000));
        QVERIFY2(!result.internalError, qPrintable(result.summary));
        QCOMPARE(FaultKit::Snapshot(m_private), (QMap<QString, QByteArray>()));
        for (const QString& photo : photos)
            QCOMPARE(TestSupport::ReadAll(photo), m_photo);
        QCOMPARE(result.files.size(), qsizetype(kPhotos));
        for (const FileResult& file : result.files) {
            QCOMPARE(file.outcome, FileOutcome::Failed);
            QVERIFY2(file.reason.contains(QStringLiteral("belongs to another user")),
                     qPrintable(file.reason));
        }
    }

    // Which originals another user could swap between a look and a read, and so are read only
    // through a pin.
    void othersMayReplace_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("folderTheirs");
        QTest::addColumn<bool>("fileTheirs");
        QTest::addColumn<bool>("replaceable");
        QTest::newRow("own folder") << 0755 << false << false << false;
        QTest::newRow("own folder, their file") << 0755 << false << true << false;
        QTest::newRow("sticky, own file") << 01777 << false << false << false;
        QTest::newRow("sticky, their file") << 01777 << false << true << true;
        QTest::newRow("open to the user's own group") << 0775 << false << false << false;
        QTest::newRow("open to all") << 0777 << false << false << true;
        QTest::newRow("their folder") << 0755 << true << false << true;
        QTest::newRow("their sticky folder") << 01777 << true << false << true;
    }

    void othersMayReplace()
    {
        if (!m_canBeNobody)
            QSKIP("Files of another user need root and a user named nobody");
        QFETCH(int, folderMode);
        QFETCH(bool, folderTheirs);
        QFETCH(bool, fileTheirs);
        QFETCH(bool, replaceable);
        uid_t uid = 0;
        gid_t gid = 0;
        QVERIFY(FaultKit::NobodyIds(&uid, &gid));
        const QString folder = m_case + QStringLiteral("/folder");
        QVERIFY(QDir().mkdir(folder));
        const QString photo = Photo(folder, QStringLiteral("p.jpg"));
        if (fileTheirs)
            QVERIFY(chown(QFile::encodeName(photo).constData(), uid, gid) == 0);
        if (folderTheirs)
            QVERIFY(chown(QFile::encodeName(folder).constData(), uid, gid) == 0);
        QVERIFY(chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        QCOMPARE(Platform::OthersMayReplace(photo), replaceable);
    }

    // Another user keeps swapping the names of their photos in a shared folder for links to a
    // photo only this user may read, and back, while the run cleans them (as a watched folder or
    // a folder add would list them). Whenever a name is read, it is read as the other user's
    // photo or not at all: no output is ever the private photo.
    void originalSwappedForALinkIsNeverRead_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("native");
        QTest::newRow("JPEG cleaned in Pelaro") << QStringLiteral("jpg") << true;
        QTest::newRow("JPEG cleaned by ExifTool") << QStringLiteral("jpg") << false;
        QTest::newRow("PNG") << QStringLiteral("png") << false;
    }

    void originalSwappedForALinkIsNeverRead()
    {
        if (!m_canBeNobody)
            QSKIP("Swapping files as another user needs root, runuser and a user named nobody");
        QFETCH(QString, suffix);
        QFETCH(bool, native);
        uid_t uid = 0;
        gid_t gid = 0;
        QVERIFY(FaultKit::NobodyIds(&uid, &gid));
        const QByteArray format = suffix == QLatin1String("png") ? "PNG" : "JPEG";
        const QSize theirs(64, 48);
        const QSize secretSize(96, 24);
        const QString secret = m_private + QStringLiteral("/secret.") + suffix;
        QVERIFY(TestImages::MakeImage(secret, format.constData(), secretSize));
        QVERIFY(chmod(QFile::encodeName(secret).constData(), 0600) == 0);
        const QByteArray secretBytes = TestSupport::ReadAll(secret);

        constexpr int kPhotos = 24;
        QStringList photos;
        for (int i = 0; i < kPhotos; ++i) {
            const QString name = QStringLiteral("x%1.").arg(i, 2, 10, QLatin1Char('0')) + suffix;
            const QString photo = m_shared + QLatin1Char('/') + name;
            QVERIFY(TestImages::MakeImage(photo, format.constData(), theirs));
            // The other user's second name for the photo, to put it back under its name.
            QVERIFY(link(QFile::encodeName(photo).constData(),
                         QFile::encodeName(m_shared + QStringLiteral("/.keep-") + name).constData()) == 0);
            QVERIFY(chown(QFile::encodeName(photo).constData(), uid, gid) == 0);
            photos << photo;
        }
        const QString out = m_case + QStringLiteral("/out");
        QVERIFY(QDir().mkdir(out));
        // One process that renames as fast as it can: every name is a link about half the time.
        const QString swapper =
            QStringLiteral("chdir $ARGV[0] or exit 1; my ($secret, @names) = @ARGV[1..$#ARGV]; "
                           "until (-e 'stop') { "
                           "for (@names) { symlink $secret, \".l$_\"; rename \".l$_\", $_; } "
                           "for (@names) { link \".keep-$_\", \".r$_\"; rename \".r$_\", $_; } }");
        QStringList arguments{QStringLiteral("-u"),
                              QStringLiteral("nobody"),
                              QStringLiteral("--"),
                              QStringLiteral("perl"),
                              QStringLiteral("-e"),
                              swapper,
                              m_shared,
                              secret};
        for (const QString& photo : photos)
            arguments << QFileInfo(photo).fileName();
        QProcess nobody;
        QVERIFY(m_helpers.Start(nobody, QStringLiteral("runuser"), arguments));

        CleanOptions options;
        options.optOutputMode = 1;
        options.txtOutput = out;
        CleanEnvironment environment = Environment();
        environment.nativeJpeg = native;
        environment.perChunk = 4;
        RecordingView view;
        const CleanResult result = CleanImages(ListOf(photos), options, environment, view);

        QCOMPARE(AsNobody(QStringLiteral("touch %1").arg(Quoted(m_shared + QStringLiteral("/stop")))), 0);
        QVERIFY(nobody.waitForFinished(30000));
        QVERIFY2(!result.internalError, qPrintable(result.summary));
        QCOMPARE(TestSupport::ReadAll(secret), secretBytes);
        QCOMPARE(result.files.size(), qsizetype(kPhotos));
        int cleaned = 0;
        for (const FileResult& file : result.files) {
            if (file.outcome != FileOutcome::Cleaned)
                continue;
            ++cleaned;
            QVERIFY2(IsOwnRegularFile(file.output), qPrintable(file.output));
            QCOMPARE(QImageReader(file.output).size(), theirs);
        }
        // The private photo was never written anywhere under another name either.
        for (const QString& name : QDir(out).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(QImageReader(QDir(out).filePath(name)).size() != secretSize, qPrintable(name));
        QVERIFY2(cleaned > 0, "the swaps left no file to clean; the test proves nothing");
    }

    // A staging folder that is no longer the one the run made (renamed away and replaced, or
    // opened up) is not used: no copy is taken from it, and nothing is removed through it.
    void replacedStagingFolderIsNotUsed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("problem");
        QTest::newRow("link to a folder elsewhere") << "link"
                                                    << "link";
        QTest::newRow("another folder") << "folder"
                                        << "another folder";
        QTest::newRow("opened to others") << "open"
                                          << "owner or access";
        QTest::newRow("given to another user") << "nobody"
                                               << "owner or access";
    }

    void replacedStagingFolderIsNotUsed()
    {
        QFETCH(QString, change);
        QFETCH(QString, problem);
        uid_t uid = 0;
        gid_t gid = 0;
        if (change == QLatin1String("nobody") && !(m_canBeNobody && FaultKit::NobodyIds(&uid, &gid)))
            QSKIP("Handing a folder to another user needs root and a user named nobody");
        const QString elsewhere = m_case + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkdir(elsewhere));
        QVERIFY(TestSupport::WriteAll(elsewhere + QStringLiteral("/photo.jpg"), "precious\n"));
        const auto elsewhereBefore = FaultKit::Snapshot(elsewhere);
        const QString tag = QString::number(QRandomGenerator::system()->generate64(), 36);
        QString moved;
        {
            StagingFolders staging(tag);
            QString error;
            const QString folder = staging.In(m_private, &error);
            QVERIFY2(!folder.isEmpty(), qPrintable(error));
            const QString written = folder + QStringLiteral("/photo.jpg");
            QVERIFY(TestSupport::WriteAll(written, m_photo));
            QVERIFY(staging.StillMade(written));
            const QByteArray native = QFile::encodeName(folder);
            if (change == QLatin1String("open")) {
                QVERIFY(chmod(native.constData(), 0755) == 0);
            } else if (change == QLatin1String("nobody")) {
                QVERIFY(chown(native.constData(), uid, gid) == 0);
            } else {
                moved = m_private + QStringLiteral("/moved");
                QVERIFY(QFile::rename(folder, moved));
                if (change == QLatin1String("link"))
                    QVERIFY(QFile::link(elsewhere, folder));
                else
                    QVERIFY(QDir().mkdir(folder) && TestSupport::WriteAll(written, "another\n"));
            }

            QString why;
            QVERIFY(!staging.StillMade(written, &why));
            QVERIFY2(why.contains(problem), qPrintable(why));
            const QString output = m_private + QStringLiteral("/photo_cleaned.jpg");
            QVERIFY(!staging.MoveIntoPlace(written, output, false));
            QVERIFY(!Platform::PathExists(output));
            staging.RemoveWritten(written);
            if (!moved.isEmpty())
                QVERIFY(Platform::PathExists(written));
        }
        // Whatever was put in the folder's place is left as it was, and so is the folder the run
        // made, wherever it went.
        QCOMPARE(FaultKit::Snapshot(elsewhere), elsewhereBefore);
        if (!moved.isEmpty()) {
            QCOMPARE(TestSupport::ReadAll(moved + QStringLiteral("/photo.jpg")), m_photo);
            const QString folder = m_private + QLatin1Char('/') + StagingFolders::FolderName(tag);
            if (change == QLatin1String("link"))
                QVERIFY(FaultKit::IsLinkTo(folder, elsewhere));
            else
                QCOMPARE(TestSupport::ReadAll(folder + QStringLiteral("/photo.jpg")),
                         QByteArray("another\n"));
        }
    }

    // An output folder renamed away in the middle of a run: the copy is not put into it under
    // its new name while the result names the old one, nor into a folder made in its place.
    void outputFolderMovedAwayIsNotWrittenInto()
    {
        const QString out = m_case + QStringLiteral("/out");
        QVERIFY(QDir().mkdir(out));
        const QString tag = QString::number(QRandomGenerator::system()->generate64(), 36);
        StagingFolders staging(tag);
        QString error;
        const QString folder = staging.In(out, &error);
        QVERIFY2(!folder.isEmpty(), qPrintable(error));
        const QString written = folder + QStringLiteral("/photo.jpg");
        QVERIFY(TestSupport::WriteAll(written, m_photo));
        QVERIFY(QFile::rename(out, out + QStringLiteral("-moved")));
        QVERIFY(QDir().mkdir(out));

        QString why;
        QVERIFY(!staging.MoveIntoPlace(written, out + QStringLiteral("/photo_cleaned.jpg"), false, &why));
        QVERIFY2(why.contains(QStringLiteral("moved or replaced")), qPrintable(why));
        QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!Platform::PathExists(out + QStringLiteral("-moved/photo_cleaned.jpg")));
    }

    // Without any change the copy is moved into place, and an output that appeared meanwhile is
    // replaced only when asked to.
    void stagedCopyIsMovedIntoPlace_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("replace");
        QTest::newRow("new output") << false << false;
        QTest::newRow("existing output kept") << true << false;
        QTest::newRow("existing output replaced") << true << true;
    }

    void stagedCopyIsMovedIntoPlace()
    {
        QFETCH(bool, existing);
        QFETCH(bool, replace);
        const QString out = m_case + QStringLiteral("/out");
        QVERIFY(QDir().mkdir(out));
        const QString output = out + QStringLiteral("/photo_cleaned.jpg");
        if (existing)
            QVERIFY(TestSupport::WriteAll(output, "earlier\n"));
        {
            StagingFolders staging(QString::number(QRandomGenerator::system()->generate64(), 36));
            QString error;
            const QString folder = staging.In(out, &error);
            QVERIFY2(!folder.isEmpty(), qPrintable(error));
            const QString written = folder + QStringLiteral("/photo.jpg");
            QVERIFY(TestSupport::WriteAll(written, m_photo));
            const bool moved = staging.MoveIntoPlace(written, output, replace, &error);
            QCOMPARE(moved, !existing || replace);
            QCOMPARE(Platform::PathExists(written), !moved);
        }
        QCOMPARE(TestSupport::ReadAll(output), existing && !replace ? QByteArray("earlier\n") : m_photo);
        QCOMPARE(FaultKit::Leftovers(m_case), QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_SharedFolders)
#include "tst_SharedFolders.moc"
