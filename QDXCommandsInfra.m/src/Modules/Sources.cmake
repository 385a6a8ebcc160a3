# Sources of the Modules subsystem.
target_sources(QDXCommandsInfra PRIVATE
)
