# SPDX-FileCopyrightText: 2026 The Kelvora team
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the test scripts: how the sanitizer build's tests are run.
# Leaks are errors; the one suppression is a small allocation that the X11
# platform's D-Bus connection keeps to the end.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
LSAN_OPTIONS=suppressions="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/lsan.supp"
export LSAN_OPTIONS
