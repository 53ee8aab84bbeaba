#!/usr/bin/env bash
# A layer's start-up header (`*Setup.h`) is for the start-up alone: its own Setup.cpp, another layer's
# Setup.cpp, the executable (src/main/) and the tests (their fixtures live in tests/support/). Screens and
# systems look their layer up through its `*Services.h`; were they to include the Setup, which includes every
# screen, each screen would sit in one include circle with all the others again.
set -euo pipefail
cd "$(dirname "$0")/.."
hits=$(grep -rnE '#include "[^"]*Setup\.h"' src --include='*.cpp' --include='*.h' |
    grep -vE '^src/main/|^[^:]*Setup\.cpp:|^[^:]*_test\.cpp:' || true)
if [ -n "$hits" ]; then
    echo "only start-up code and tests include a *Setup.h (screens and systems use the layer's *Services.h):"
    echo "$hits"
    exit 1
fi
echo "setup include check: clean"
