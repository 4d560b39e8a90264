"""Runs the external audio tools, failing loudly with what they said."""

import subprocess
import sys


class ToolError(RuntimeError):
    pass


def run(args, *, input_bytes=None, what=None):
    """Runs a command and returns its standard output as bytes. A non-zero exit raises ToolError with the
    command's own complaint, so that a bad recipe names itself."""
    proc = subprocess.run(args, input=input_bytes, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        said = proc.stderr.decode(errors="replace").strip()
        raise ToolError(f"{what or args[0]}: {' '.join(map(str, args))}\n{said}")
    return proc.stdout


def run_text(args, **kwargs):
    """Like run, and returns standard error too (sox prints its measurements there)."""
    proc = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs)
    if proc.returncode != 0:
        raise ToolError(f"{' '.join(map(str, args))}\n{proc.stderr.decode(errors='replace').strip()}")
    return proc.stdout.decode(errors="replace"), proc.stderr.decode(errors="replace")


def ensure_packages(package_list):
    """Installs whatever the listed Debian packages lack on this machine (as root, or through sudo)."""
    wanted = [line.strip() for line in package_list.read_text().splitlines()
              if line.strip() and not line.lstrip().startswith("#")]
    missing = []
    for package in wanted:
        status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode()
        if status != "install ok installed":
            missing.append(package)
    if not missing:
        return
    print(f"Installing the audio tools: {' '.join(missing)}", file=sys.stderr)
    sudo = [] if _is_root() else ["sudo"]
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True)
    subprocess.run(sudo + ["env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "install", "-y", "-qq",
                           "--no-install-recommends"] + missing, check=True)


def _is_root():
    import os
    return os.geteuid() == 0
