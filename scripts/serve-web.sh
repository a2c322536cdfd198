#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Spline developers
# SPDX-License-Identifier: MIT
# Builds the web page (the web preset) and serves it on this machine alone,
# at http://127.0.0.1:PORT/ (8000 unless given), until Ctrl+C. Any plain web
# server serves build/web/page the same way: the page is static files.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
scripts/install-deps.sh --web
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
echo "The page: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/page
