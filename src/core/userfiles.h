// SPDX-FileCopyrightText: 2026-2027 The Zorbelin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/apppaths.h"
#include "core/wording.h"

// The user's own copies of the files an installed program comes with.
namespace UserFiles {

// Places the shared word data file and resource file into the user's data folder, each only where
// the user has no such file yet: once there they are the user's, edited and saved by the program, and
// never overwritten. Does nothing for a portable copy or without a shared folder. Both are tried;
// the first that cannot be copied is returned, naming the file and the reason (empty when none).
Wording placeMissing(const AppPaths &paths);

} // namespace UserFiles
