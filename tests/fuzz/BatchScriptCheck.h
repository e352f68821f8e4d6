#pragma once
// What the fuzz target and the seeded replay run on any bytes as a build script: the
// interpreter in a scratch folder (its working folder and the wine prefix), the script's
// tools recorded and never started, a run cut off by the target's step limit. While it
// runs, no file outside the scratch folder can be deleted, created or written: the
// process's own open, unlink and rename refuse it. Checked: every tool call names an
// existing program and its output file exists, and the error level is one a line can
// give. A violation aborts.
#include <QByteArray>

namespace qx::fuzz {

// Bytes up to a first NUL are the parameter (%1), the rest is the script; without a NUL
// the whole is the script, with the parameter "demo".
void CheckBatchBytes(const QByteArray& bytes);

}  // namespace qx::fuzz
