// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Quenchwick developers
#pragma once

namespace fuzzing {

// The fuzzer reads its arguments only after LLVMFuzzerInitialize, which may change them. The
// game works in a folder of its own, so the corpus folders, the files to run and the places
// for findings are made absolute there, to name what they named where the run started; a
// finding goes to that starting folder unless told otherwise.
void anchorPaths(int *argc, char ***argv);

} // namespace fuzzing
