// The standard streams of a command: closed ones reopened before anything takes their numbers,
// and output that leads nowhere answered with a reason instead of the end of the program.
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>

#include "app/standard_streams.h"

using namespace Qt::StringLiterals;
using namespace lumivik;

namespace {

// Standard output put somewhere else for as long as this lives.
class RedirectedOutput {
public:
    explicit RedirectedOutput(int fd) : saved_(::dup(STDOUT_FILENO)) {
        if (fd < 0)
            ::close(STDOUT_FILENO);
        else
            ::dup2(fd, STDOUT_FILENO);
    }
    ~RedirectedOutput() {
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }
    RedirectedOutput(const RedirectedOutput&) = delete;
    RedirectedOutput& operator=(const RedirectedOutput&) = delete;

private:
    int saved_;
};

bool IsDevNull(int fd) {
    struct stat open {};
    struct stat null {};
    return ::fstat(fd, &open) == 0 && ::stat("/dev/null", &null) == 0 &&
           open.st_rdev == null.st_rdev && S_ISCHR(open.st_mode);
}

} // namespace

class TestStandardStreams : public QObject {
    Q_OBJECT

private slots:
    void aClosedOutputIsOpenedOnDevNull() {
        QString written = u"not run"_s;
        bool devNull = false;
        int next = -1;
        {
            const RedirectedOutput closed(-1);
            OpenClosedStandardStreams();
            devNull = IsDevNull(STDOUT_FILENO);
            written = WriteStandardOutput("#FF8000\n");
            // The next file opened takes a number of its own.
            next = ::open("/dev/null", O_RDONLY);
        }
        QVERIFY(devNull);
        QCOMPARE(written, QString());
        QVERIFY(next > STDERR_FILENO);
        ::close(next);
    }

    void anOpenOutputIsLeftAsItIs() {
        struct stat before {};
        struct stat after {};
        QCOMPARE(::fstat(STDOUT_FILENO, &before), 0);
        OpenClosedStandardStreams();
        QCOMPARE(::fstat(STDOUT_FILENO, &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_dev, before.st_dev);
    }

    void outputThatLeadsNowhereSaysWhy_data() {
        QTest::addColumn<QString>("leadsTo");
        QTest::addColumn<QString>("why");
        QTest::newRow("a pipe whose reader has gone") << u"pipe"_s << u"Broken pipe"_s;
        QTest::newRow("a full disk") << u"/dev/full"_s << u"No space left on device"_s;
    }
    void outputThatLeadsNowhereSaysWhy() {
        QFETCH(QString, leadsTo);
        QFETCH(QString, why);
        int fd = -1;
        if (leadsTo == u"pipe"_s) {
            int ends[2];
            QCOMPARE(::pipe(ends), 0);
            ::close(ends[0]);
            fd = ends[1];
        } else {
            fd = ::open(QFile::encodeName(leadsTo).constData(), O_WRONLY);
        }
        QVERIFY(fd >= 0);
        QString written;
        {
            const RedirectedOutput redirected(fd);
            written = WriteStandardOutput("#FF8000\n");
        }
        ::close(fd);
        QCOMPARE(written, why);
        // Nothing is left pending to end the program later.
        sigset_t pending;
        sigemptyset(&pending);
        QCOMPARE(::sigpending(&pending), 0);
        QVERIFY(!sigismember(&pending, SIGPIPE));
    }
};

QTEST_GUILESS_MAIN(TestStandardStreams)
#include "tst_standard_streams.moc"
