// The interpreter's step limit: a script runs as long as it loops unless its caller set
// one (the fuzz target does; the build's qxbat does not).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/BatchInterpreter.h"
#include "support/QtPrinters.h"

namespace qx::test {
namespace {

TEST(BatchStepLimit, LoopsRunOnUnlessTheCallerSetALimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile tool(dir.filePath("tool"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.close();
    // The tool fails on its 20000th run, which ends the loop: 60000 lines in all.
    const QString script = ":again\r\n\"tool\" x\r\nif errorlevel 1 goto done\r\ngoto again\r\n:done\r\n";
    for (const int limit : {0, 100}) {
        int runs = 0;
        QStringList errors;
        BatchEnvironment env;
        env.workingFolder = dir.path();
        env.stepLimit = limit;
        env.err = [&](const QString& t) { errors.append(t); };
        env.runTool = [&](const BatchToolCall&) { return ++runs == 20000 ? 1 : 0; };
        EXPECT_EQ(RunBatchScript(script, QString(), env), 1) << limit;
        if (limit == 0) {
            EXPECT_EQ(runs, 20000);
            EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        } else {
            EXPECT_EQ(runs, 33);  // the lines after ":again" three at a time, up to the 100th
            EXPECT_EQ(errors, QStringList{"Слишком много шагов: выполнение прервано"});
        }
    }
}

}  // namespace
}  // namespace qx::test
