#pragma once

namespace Game::Platform {

// A process past its file-size limit (`ulimit -f`) is killed by SIGXFSZ in the middle of a
// write, with no message and whatever it had not saved lost. Called first thing in every
// program: the signal is ignored, so the write fails with EFBIG instead and takes the path of
// a full disk (the previous save kept, the failure told).
void TreatFileSizeLimitAsFullDisk();

}  // namespace Game::Platform
