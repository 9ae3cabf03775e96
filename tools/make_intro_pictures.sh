#!/usr/bin/env bash
# Makes the My Day introduction's five pictures from the guided tour's
# capture of our own views (tst_mainwindowtour keeps them under
# artefacts/tour of the build folder): each scaled to 960 pixels wide and
# written as JPEG under resources/QMLUI/Intro/mac/me/en/.
# Usage: tools/make_intro_pictures.sh [build-folder]   (default: build/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
(cd "$build" && ctest -R '^tst_mainwindowtour$' --output-on-failure >/dev/null)
out=$here/resources/QMLUI/Intro/mac/me/en
mkdir -p "$out"
# picture of the introduction <- stop of the tour
for pair in 06_TaskInspector:06_TaskInspector 03_KanbanView:03_KanbanView 08_NextSteps:08_NextSteps \
            04_MapView:01_TaskTree 05_ProjectFromTemplate:05_ProjectFromTemplate; do
  name=${pair%%:*}
  stop=${pair#*:}
  pngtopnm "$build/artefacts/tour/$stop.png" | pamscale -width 960 | pnmtojpeg -quality 80 -optimize \
    > "$out/$name.jpg"
done
echo "wrote 5 pictures under $out"
