#!/usr/bin/env bash
# Callbacks kept beyond the call that registers them (listeners, posts, stage hooks, invokes) may capture
# only values and handles: a lambda capturing `this` or by reference there outlives what it points at.
# Lists such places in the product code (tests may capture locals that outlive the listener).
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='(AddListener|AddPersistentListener|Post|AddStageHook|Send|OnMessage|OnMessageThreaded)\(\s*\[[^]]*(this|&)[^]]*\]'
hits=$(grep -rnE "$pattern" src --include='*.cpp' --include='*.h' | grep -v '_test\.cpp:' || true)
if [ -n "$hits" ]; then
    echo "stored callbacks must not capture this or references:"
    echo "$hits"
    exit 1
fi
echo "capture check: clean"
