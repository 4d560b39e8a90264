"""What the performance benches share: an X server of their own, the build, and the spread of repeated figures."""

import os
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

BENCH = Path(__file__).resolve().parent.parent


class Display:
    """An Xvfb of our own on display `number`, or the one in DISPLAY when `number` is None."""

    def __init__(self, number):
        self.number = number
        self.process = None

    def __enter__(self):
        if self.number is None:
            if not os.environ.get("DISPLAY"):
                sys.exit("no DISPLAY: name a free display with --display N and an Xvfb is started on it")
            self.name = os.environ["DISPLAY"]
            return self
        if not shutil.which("Xvfb"):
            sys.exit("Xvfb is not installed")
        self.name = f":{self.number}"
        self.process = subprocess.Popen(["Xvfb", self.name, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = Path(f"/tmp/.X11-unix/X{self.number}")
        for _ in range(100):
            if socket.exists():
                return self
            if self.process.poll() is not None:
                sys.exit(f"Xvfb could not start on {self.name} (is it taken?)")
            time.sleep(0.05)
        sys.exit(f"Xvfb did not come up on {self.name}")

    def __exit__(self, *exc):
        if self.process:
            self.process.terminate()
            self.process.wait()

    def environment(self, renderer=None):
        env = dict(os.environ, DISPLAY=self.name)
        env.pop("SDL_VIDEODRIVER", None)
        if renderer:
            env["SDL_RENDER_DRIVER"] = renderer
        return env


def build_folder(given):
    folder = Path(given) if given else BENCH.parent / "build" / "release"
    if not (folder / "zarn").exists():
        sys.exit(f"no zarn in {folder}: build first (cmake --build --preset release), or name the folder with --build")
    return folder.resolve()


def load():
    """The machine's load averages, as uptime shows them."""
    return "load " + " ".join(f"{x:.1f}" for x in os.getloadavg())


def spread(values, digits=1):
    """The median of repeated figures and their range: "12.3 (11.9-13.0)"."""
    values = [v for v in values if v is not None]
    if not values:
        return "-"
    med = statistics.median(values)
    if len(values) == 1:
        return f"{med:.{digits}f}"
    return f"{med:.{digits}f} ({min(values):.{digits}f}-{max(values):.{digits}f})"


def script_options(script):
    """A first line "# options: ..." gives the script's own driver options, its folders relative to the script."""
    first = script.read_text().splitlines()[0]
    if not first.startswith("# options: "):
        return []
    words = first[len("# options: "):].split()
    return [str((script.parent / w).resolve()) if w.startswith("..") else w for w in words]
