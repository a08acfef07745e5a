#!/usr/bin/env bash
# Fails when a commit subject since the rule began is longer than 72 characters.
set -euo pipefail
cd "$(dirname "$0")/../.."
rule_began=89250f2
if ! git cat-file -e "$rule_began" 2>/dev/null; then
    echo "no history back to $rule_began here; nothing to check"
    exit 0
fi
long=$(git log --format='%s' "$rule_began..HEAD" | awk 'length($0) > 72')
if [[ -n "$long" ]]; then
    echo "commit subjects longer than 72 characters:"
    echo "$long"
    exit 1
fi
