#pragma once
// What the fuzz target and the seeded mutation replay feed to the picture loader and the
// icon reader: one file's bytes with the extension it is loaded by.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace qx::fuzz {

struct Sample {
    QString ext;
    QByteArray bytes;
};

// Loads the bytes as a picture of ext and as a file of icons (cursors too), decoding
// every icon it gives at both sizes. Crashes, hangs and sanitizer reports are the only
// failures.
void DecodeSample(const Sample& sample);

// A fuzzer's input: the first byte picks the extension, the rest is the file.
void DecodeFuzzInput(const std::uint8_t* data, std::size_t size);

// The fuzzer input that stands for a sample (an extension it does not know: ".dll").
QByteArray FuzzInputOf(const Sample& sample);

// Sound files of every kind the loader reads, made in code.
QList<Sample> Seeds();

// Every seed cut at many lengths, with single bits flipped, with size and offset fields
// set huge, and with chunk and directory links pointing back at themselves; each
// mutation is decoded. Gives the number of samples decoded.
int ReplayMutations(int flipsPerSeed);

}  // namespace qx::fuzz
