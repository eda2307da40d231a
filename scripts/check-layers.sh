#!/usr/bin/env bash
# Fails when an include points upward: from a folder to one of the same rank
# or higher, among the top folders and among the sub-folders of device/ and
# controls/. Prints every offending include.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder rank; folders of one rank must not include each other
ranks='
platform 0
device 1
firmware 1
controls 2
dialogs 3
mainwindow 4
device/parameters 0
device/transport 0
device/protocol 1
device/scene 1
device/model 2
controls/values 0
controls/widgets 1
controls/eqgraph 2
controls/editors 3
'

git grep -n '^#include "[a-z]*/' -- platform device firmware controls dialogs mainwindow |
awk -v ranks="$ranks" '
BEGIN {
    n = split(ranks, lines, "\n")
    for (i = 1; i <= n; ++i)
        if (split(lines[i], f, " ") == 2)
            rank[f[1]] = f[2]
}
# The folder that ranks a path: its sub-folder when that has a rank, else its top folder.
function layer(path,    parts) {
    split(path, parts, "/")
    if ((parts[1] "/" parts[2]) in rank)
        return parts[1] "/" parts[2]
    return parts[1]
}
{
    split($0, at, ":")
    file = at[1]
    match($0, /"[^"]*"/)
    included = substr($0, RSTART + 1, RLENGTH - 2)
    from = layer(file); to = layer(included)
    split(from, fromTop, "/"); split(to, toTop, "/")
    if (fromTop[1] != toTop[1])
        { from = fromTop[1]; to = toTop[1] }
    if (from == to)
        next
    if (!(to in rank)) {
        print file ": includes " included ", which is in no layer"; bad = 1
    } else if (rank[to] >= rank[from]) {
        print file ": " from " includes " included " (" to ")"; bad = 1
    }
}
END { exit bad }
'
